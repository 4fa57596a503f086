#include "frame/lvars.h"
#include "frame/frame_reset.h"

#include <cmath>
#include <optional>

#include "display/display_state.h"
#include "display/efis_controls.h"
#include "frame/aircraft_file.h"
#include "frame/key_values.h"
#include "frame/panel_services.h"
#include "flightplan/route.h"
#include "frame/server_gauge.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "platform/win32/text.h"

namespace vyr {

LvarBinding lvar_bindings[kLvarBindingMax + 1];
int32_t lvar_binding_count = 0;

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view next_word(std::string_view text, size_t& pos) {
  while (pos < text.size() && is_blank(text[pos])) ++pos;
  const size_t start = pos;
  while (pos < text.size() && !is_blank(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// A switch position as the module's 0/1 flags see it.
uint32_t switch_flag(double v) { return v != 0.0 ? 1u : 0u; }

}  // namespace

bool parse_lvar_line(std::string_view line) { return parse_lvar_line(line, aircraft_file_name()); }

bool parse_lvar_line(std::string_view line, std::string_view file) {
  const size_t nul = line.find('\0');
  if (nul != std::string_view::npos) line = line.substr(0, nul);
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos || comma < 2) return false;
  if (lvar_binding_count >= kLvarBindingMax) return false;

  // First part: the name (blanks kept, '#' standing for a blank) and the trigger.
  std::string first(line.substr(0, comma));
  for (char& c : first) {
    if (c == ' ') c = '#';
  }
  const size_t eq = first.find('=');
  if (eq != std::string::npos) first[eq] = ' ';
  size_t pos = 0;
  std::string name(next_word(first, pos));
  std::string trigger_text(next_word(first, pos));
  for (char& c : name) {
    if (c == '#') c = ' ';
  }
  // Blanks around the trigger ("=3 ,") were made '#' with the name's; they are blanks again.
  for (char& c : trigger_text) {
    if (c == '#') c = ' ';
  }

  // Second part: the action and its parameter.
  std::string_view rest = line.substr(comma + 1);
  const size_t next_comma = rest.find(',');
  std::string second(rest.substr(0, next_comma));
  for (char& c : second) {
    if (c == '=') c = ' ';
  }
  pos = 0;
  const std::string_view action = next_word(second, pos);
  const std::string_view param_text = next_word(second, pos);

  // A trigger or parameter not written is 0; one written that holds no number makes the line no
  // binding, so that "L:X=abc" never fires at 0.
  std::optional<int32_t> trigger = 0;
  if (!trim(trigger_text).empty()) trigger = key_value_whole(KeyValue{file, name, trigger_text});
  std::optional<double> param = 0.0;
  if (trigger && !param_text.empty()) param = key_value_number(KeyValue{file, action, param_text});
  if (!trigger || !param) return false;

  LvarBinding& b = lvar_bindings[++lvar_binding_count];
  b.name = name;
  b.trigger = *trigger;
  b.action.assign(action);
  b.param = saturate_i32(*param);
  b.last_switch = 0;
  b.engage_pending = 0;
  return true;
}

void apply_lvar_bindings() {
  const int32_t count = lvar_binding_count < kLvarBindingMax ? lvar_binding_count : kLvarBindingMax;
  for (int32_t i = 1; i <= count; ++i) {
    LvarBinding& b = lvar_bindings[i];
    const double v = read_named_variable(b.name.c_str());
    const double trigger = static_cast<double>(b.trigger);
    const std::string& a = b.action;
    const uint32_t flag = switch_flag(v);
    if (a == "MapRange") {
      if (v == trigger) set_nd_range(static_cast<double>(b.param));
    } else if (a == "TcasOn") {
      if (flag != nd_tcas_on) toggle_nd_tcas();
    } else if (a == "DisplayInts") {
      if (flag != lvar_display_ints_last) set_nd_intersections(static_cast<int32_t>(flag));
    } else if (a == "DisplayNavs") {
      if (flag != lvar_display_navs_last) set_nd_navaids(static_cast<int32_t>(flag));
    } else if (a == "DisplayApts") {
      if (flag != lvar_display_apts_last) set_nd_airports(static_cast<int32_t>(flag));
    } else if (a == "Vor1BrgPtr") {
      if (flag != lvar_vor1_pointer_last) set_vor1_bearing_pointer(flag);
    } else if (a == "Vor2BrgPtr") {
      if (flag != lvar_vor2_pointer_last) set_vor2_bearing_pointer(flag);
    } else if (a == "LnavOn") {
      // Switched on, LNAV engages once, as soon as there is a waypoint to fly to (a switch set
      // before the route exists waits for it); a switch left on does not engage LNAV again after
      // the FMS disengaged it. Switched off, LNAV disengages.
      const int32_t whole = saturate_i32(v);
      if (whole != b.last_switch) {
        b.last_switch = whole;
        b.engage_pending = flag;
        if (flag == 0 && lnav_engaged == 1) server_toggle_lnav();
      }
      if (b.engage_pending == 1 && lnav_engaged == 1) b.engage_pending = 0;
      if (b.engage_pending == 1 && active_wpt_index != 999) {
        b.engage_pending = 0;
        server_toggle_lnav();
      }
    } else {
      static constexpr struct {
        const char* action;
        int32_t mode;
      } kModes[] = {{"NDCompassMode", 0}, {"NDArcMode", 1}, {"NDPlanMode", 2},   {"NDMapMode", 3},
                    {"NDVorMode", 4},     {"NDAppMode", 5}, {"NDCtrMapMode", 6}};
      for (const auto& m : kModes) {
        if (a == m.action) {
          if (v == trigger && common_nd_mode != m.mode) set_nd_mode(static_cast<uint32_t>(m.mode));
          break;
        }
      }
    }
  }
}

}  // namespace vyr

namespace vyr {

void reset_lvars_globals() {
  reset_value(lvar_bindings);
  lvar_binding_count = 0;
}

}  // namespace vyr
