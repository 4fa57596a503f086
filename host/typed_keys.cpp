/*
 * Turns a text into key records, one for each character or braced name, in text order.
 * parse_typed_keys looks braced names up in kNamed and gives other characters to character_key,
 * which derives letters and digits from their place in a keyboard row. The first part without a
 * key ends the parse; keys found before it stay in the output, so check the result before using
 * them.
 */
#include "host/typed_keys.h"

#include <cstring>

namespace vyr::host {

namespace {

bool character_key(char c, TypedKey& k) {
  static const char* rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  // Scan codes rise by one along a row: 'e' is index 2 of the second row, so 0x10 + 2 = 0x12.
  static const uint8_t first_scan[] = {0x02, 0x10, 0x1E, 0x2C};
  char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  // strchr also finds a string's terminator, so a zero character would otherwise pass as an
  // eleventh key of the first row.
  if (u == '\0') return false;
  for (int r = 0; r < 4; ++r) {
    if (const char* p = std::strchr(rows[r], u); p != nullptr) {
      k = {u, static_cast<uint8_t>(first_scan[r] + (p - rows[r]))};
      return true;
    }
  }
  switch (u) {
    case ' ': k = {0x20, 0x39}; return true;
    case '-': k = {0xBD, 0x0C}; return true;
    case '=': k = {0xBB, 0x0D}; return true;
    case ',': k = {0xBC, 0x33}; return true;
    case '.': k = {0xBE, 0x34}; return true;
    case '/': k = {0xBF, 0x35}; return true;
    case ';': k = {0xBA, 0x27}; return true;
    default: return false;
  }
}

struct NamedKey {
  const char* name;
  TypedKey key;
};
const NamedKey kNamed[] = {
    {"ENTER", {0x0D, 0x1C}}, {"BACK", {0x08, 0x0E}}, {"DEL", {0x2E, 0xD3}},  {"TAB", {0x09, 0x0F}},
    {"ESC", {0x1B, 0x01}},   {"UP", {0x26, 0xC8}},   {"DOWN", {0x28, 0xD0}}, {"LEFT", {0x25, 0xCB}},
    {"RIGHT", {0x27, 0xCD}}, {"SPACE", {0x20, 0x39}},
};

}  // namespace

bool parse_typed_keys(std::string_view text, std::vector<TypedKey>& keys, std::string& bad) {
  keys.clear();
  for (size_t k = 0; k < text.size(); ++k) {
    TypedKey key{};
    if (text[k] == '{') {
      size_t end = text.find('}', k);
      if (end == std::string_view::npos) {
        bad = std::string(text.substr(k, 12));
        return false;
      }
      std::string_view name = text.substr(k + 1, end - k - 1);
      bool found = false;
      for (const auto& n : kNamed) {
        if (name == n.name) {
          key = n.key;
          found = true;
        }
      }
      if (!found) {
        bad = "{" + std::string(name.substr(0, 12)) + "}";
        return false;
      }
      // Stops on the closing brace; the loop's own step moves past it.
      k = end;
    } else if (!character_key(text[k], key)) {
      bad = std::string(1, text[k]);
      return false;
    }
    keys.push_back(key);
  }
  return true;
}

}  // namespace vyr::host
