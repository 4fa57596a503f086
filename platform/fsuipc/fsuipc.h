// The FSUIPC user calls: open, queue reads and writes at offsets, process the queue, close.
// Requests are queued in the caller's buffer and performed by the host's provider at
// fsuipc_process. Without a provider the open fails and nothing else happens.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vyr {

// Result codes written through the result pointers.
enum FsuipcResult : uint32_t {
  kFsuipcOk = 0,
  kFsuipcErrOpen = 1,      // already open
  kFsuipcErrNoFs = 2,      // no FSUIPC in this host
  kFsuipcErrNotOpen = 3,   // a call without an open connection
  kFsuipcErrSize = 4,      // the request does not fit the buffer
  kFsuipcErrData = 5,      // bad offset, size or pointer
  kFsuipcErrProcess = 6,   // the host refused the queued requests
};

// The buffer the module opens its connection with, and whether its last open succeeded.
constexpr size_t kFsuipcBufferSize = 1024;
extern uint8_t fsuipc_buffer[kFsuipcBufferSize];
extern int32_t fsuipc_open_ok;

// One queued request as the provider sees it: for a write, data holds the bytes to store; for
// a read, the provider fills data with the bytes at the offset.
struct FsuipcRequest {
  uint32_t offset;
  uint32_t size;
  uint8_t* data;
  uint32_t write;  // 1 write, 0 read
};

struct FsuipcProvider {
  uint32_t size;  // sizeof(FsuipcProvider) as the host built it
  int32_t (*open)(uint32_t kind);  // nonzero when connected
  void (*close)();
  int32_t (*process)(FsuipcRequest* requests, uint32_t count);  // nonzero on success
};

void install_fsuipc_provider(const FsuipcProvider* provider);

// Kind 0 asks for any simulator. Nonzero when connected.
bool fsuipc_open(uint32_t kind, uint32_t* result, uint8_t* buffer, size_t buffer_size);
// The destination is filled at the next fsuipc_process.
bool fsuipc_read(uint32_t offset, uint32_t size, void* dest, uint32_t* result);
// The source bytes are copied now and written at the next fsuipc_process.
bool fsuipc_write(uint32_t offset, uint32_t size, const void* source, uint32_t* result);
bool fsuipc_process(uint32_t* result);
void fsuipc_close();

}  // namespace vyr
