/*
 * Keeps one FSUIPC connection whose reads and writes are batched, with all state in file-level
 * globals. Once an open succeeds, each request takes the next slice of the caller's buffer and an
 * entry in a pending list. Processing hands the whole batch to the installed provider, then copies
 * read answers to their destinations. The buffer and read destinations must therefore stay valid
 * until the batch is processed or the connection closed.
 */
#include "platform/fsuipc/fsuipc.h"
#include "platform/platform_reset.h"

#include <cstring>

namespace vyr {

uint8_t fsuipc_buffer[kFsuipcBufferSize];
int32_t fsuipc_open_ok = 0;

namespace {

constexpr uint32_t kMaxRequests = 128;

struct Pending {
  FsuipcRequest request;
  void* dest;  // reads: where the answer goes after processing
};

const FsuipcProvider* g_provider = nullptr;
bool g_open = false;
uint8_t* g_buffer = nullptr;
size_t g_buffer_size = 0;
size_t g_used = 0;
Pending g_pending[kMaxRequests];
uint32_t g_count = 0;

// Treats a table smaller than this build's struct as absent, since its last fields may not exist;
// a larger one is accepted.
const FsuipcProvider* provider() {
  if (g_provider == nullptr || g_provider->size < sizeof(FsuipcProvider)) return nullptr;
  return g_provider;
}

void set(uint32_t* result, uint32_t code) {
  if (result) *result = code;
}

bool queue(uint32_t offset, uint32_t size, void* dest, const void* source, uint32_t* result) {
  if (!g_open) {
    set(result, kFsuipcErrNotOpen);
    return false;
  }
  // Subtracting avoids the wrap that offset + size could suffer: offset 0xFFFE leaves room for 2
  // bytes, so size 3 is refused.
  if (size == 0 || (dest == nullptr && source == nullptr) || offset > 0xFFFFu || size > 0x10000u - offset) {
    set(result, kFsuipcErrData);
    return false;
  }
  // g_used never exceeds g_buffer_size, so this subtraction cannot underflow.
  if (g_count >= kMaxRequests || size > g_buffer_size - g_used) {
    set(result, kFsuipcErrSize);
    return false;
  }
  uint8_t* data = g_buffer + g_used;
  if (source) {
    std::memcpy(data, source, size);
  } else {
    std::memset(data, 0, size);
  }
  g_used += size;
  g_pending[g_count++] = Pending{FsuipcRequest{offset, size, data, source ? 1u : 0u}, dest};
  set(result, kFsuipcOk);
  return true;
}

}  // namespace

void install_fsuipc_provider(const FsuipcProvider* p) { g_provider = p; }

bool fsuipc_open(uint32_t kind, uint32_t* result, uint8_t* buffer, size_t buffer_size) {
  if (g_open) {
    set(result, kFsuipcErrOpen);
    return false;
  }
  if (buffer == nullptr || buffer_size == 0) {
    set(result, kFsuipcErrData);
    return false;
  }
  auto* p = provider();
  // The provider's open runs last, so no connection is made that could not be processed.
  if (p == nullptr || p->open == nullptr || p->process == nullptr || p->open(kind) == 0) {
    set(result, kFsuipcErrNoFs);
    return false;
  }
  g_open = true;
  g_buffer = buffer;
  g_buffer_size = buffer_size;
  g_used = 0;
  g_count = 0;
  set(result, kFsuipcOk);
  return true;
}

bool fsuipc_read(uint32_t offset, uint32_t size, void* dest, uint32_t* result) {
  if (dest == nullptr) {
    set(result, g_open ? kFsuipcErrData : kFsuipcErrNotOpen);
    return false;
  }
  return queue(offset, size, dest, nullptr, result);
}

bool fsuipc_write(uint32_t offset, uint32_t size, const void* source, uint32_t* result) {
  if (source == nullptr) {
    set(result, g_open ? kFsuipcErrData : kFsuipcErrNotOpen);
    return false;
  }
  return queue(offset, size, nullptr, source, result);
}

bool fsuipc_process(uint32_t* result) {
  if (!g_open) {
    set(result, kFsuipcErrNotOpen);
    return false;
  }
  bool ok = true;
  if (g_count > 0) {
    FsuipcRequest requests[kMaxRequests];
    // The provider gets copies without the destinations; their data pointers still lead into the
    // shared buffer, where read answers arrive.
    for (uint32_t k = 0; k < g_count; ++k) requests[k] = g_pending[k].request;
    auto* p = provider();
    ok = p != nullptr && p->process(requests, g_count) != 0;
    if (ok) {
      for (uint32_t k = 0; k < g_count; ++k) {
        if (g_pending[k].dest) std::memcpy(g_pending[k].dest, g_pending[k].request.data, g_pending[k].request.size);
      }
    }
  }
  // The queue empties even after a failure, so a refused batch must be queued again.
  g_count = 0;
  g_used = 0;
  set(result, ok ? kFsuipcOk : kFsuipcErrProcess);
  return ok;
}

void fsuipc_close() {
  if (!g_open) return;
  // Requests still queued here are dropped, not sent.
  g_open = false;
  g_count = 0;
  g_used = 0;
  g_buffer = nullptr;
  g_buffer_size = 0;
  if (auto* p = provider(); p && p->close) p->close();
}

}  // namespace vyr

namespace vyr {

void reset_fsuipc_globals() {
  // Must come before g_provider is cleared, or the provider's close would not be called.
  fsuipc_close();
  reset_value(fsuipc_buffer);
  fsuipc_open_ok = 0;
  g_provider = nullptr;
  g_open = false;
  g_buffer = nullptr;
  g_buffer_size = 0;
  g_used = 0;
  reset_value(g_pending);
  g_count = 0;
}

}  // namespace vyr
