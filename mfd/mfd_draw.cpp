// The C-17 MFD's draw entry and processors live in mfd/c17mfd_draw.cpp, the PROLINE ones in
// mfd/pl4mfd_draw.cpp.
