/*
 * Keeps a table from gauge name to the legends of its mouse rectangles and answers lookups in it.
 * Small helpers make single entries, and builder functions make the lists that several gauge names
 * share or that vary by a flag. The order within a list carries the meaning: entry n belongs to
 * rectangle n, so an entry added, dropped or moved shifts the legends after it. The table is built
 * on the first lookup, and callers get copies of its lists.
 */
#include "host/key_legends.h"

#include <map>

#include "cdu/smiths_keys.h"
#include "gnsxls_mcu/mcu_keys.h"

namespace vyr::host {

namespace {

using L = KeyLegend;

L key(const char* text) { return {L::kKey, text, "", ""}; }
L none() { return {}; }
L down(const char* knob, const char* position = "", const char* scale = "") { return {L::kKnobDown, knob, position, scale}; }
L up(const char* knob, const char* position = "", const char* scale = "") { return {L::kKnobUp, knob, position, scale}; }

// Takes the names from smiths_key_areas, so order and length follow that table and there is no
// second list to keep in step.
std::vector<L> smiths_legends() {
  std::vector<L> out;
  for (int32_t i = 0; i < smiths_key_area_count; ++i) {
    const std::string name = smiths_key_areas[i].name;
    // The screen's own area opens the popup: no key.
    out.push_back(name == "SCREEN" ? none() : L{L::kKey, name, "", ""});
  }
  return out;
}

// The screen takes entry 0, so the key at index i of mcu_key_areas has its legend at i + 1.
std::vector<L> mcu_legends() {
  std::vector<L> out{none()};  // the screen
  for (const McuKeyArea& k : mcu_key_areas) out.push_back(key(k.label));
  return out;
}

// The screen area comes last here: the 58 keys hold entries 0 to 57 in both variants, and the flag
// only adds entry 58.
std::vector<L> gnsxls_legends(bool with_screen_area) {
  std::vector<L> out = {key("NAV"), key("VNAV"), key("FPL"), key("PLAN"), key("HOLD")};
  for (const char* s : {"1L", "2L", "3L", "4L", "5L", "1R", "2R", "3R", "4R", "5R"}) out.push_back(key(s));
  for (const char* s : {"PREV", "NEXT", "DIRECT", "ENTER", "BACK"}) out.push_back(key(s));
  for (const char* s : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                        "S", "T", "U", "V", "W", "X", "Y", "Z", "*"}) {
    out.push_back(key(s));
  }
  for (const char* s : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "#", "0"}) out.push_back(key(s));
  if (with_screen_area) out.push_back(none());
  return out;
}

std::vector<L> b737_efis_legends() {
  return {down("MODE", "PLAN"), up("MODE", "PLAN"), down("RANGE", "20"), up("RANGE", "20"),
          key("WPT"),           key("ARPT"),        key("NAV AID"),      key("VOR/ADF"),
          key("RTE DATA"),      key("TFC"),         key("WXR")};
}

// The order of a knob's halves differs from knob to knob: DH has its up half first, CRS and HDG
// their down half. Keep it as it is, or plus and minus change places.
std::vector<L> efs50_control_legends() {
  return {up("DH"),         down("DH"),         down("CRS"),        up("CRS"),          key("HSI"),        key("ARC"),
          key("NAV"),       key("RNG +"),    key("BRG 1"),       key("BRG 2"),       key("TCAS"),       key("RNG -"),
          key("LNAV"),      key("BDRY"),        down("HDG"),        up("HDG")};
}

// The screen area comes first here, unlike in gnsxls_legends, so it moves each key up by one: ARPT
// is entry 2 without it and entry 3 with it.
std::vector<L> p1000_bezel_legends(bool with_screen_area) {
  std::vector<L> out;
  if (with_screen_area) out.push_back(none());
  const std::vector<L> keys = {down("SET"),   up("SET"),   key("ARPT"),     key("NAV"),    key("WPT"),
                               key("TCAS"),   key("BDRY"), down("RANGE"),   up("RANGE")};
  out.insert(out.end(), keys.begin(), keys.end());
  return out;
}

const std::map<std::string, std::vector<L>>& tables() {
  // The lambda runs once, on the first call, and C++ makes other threads wait for it. The map is
  // const afterwards, so the returned reference can be shared.
  static const std::map<std::string, std::vector<L>> t = [] {
    std::map<std::string, std::vector<L>> m;
    m["SMITHS_FMS"] = m["SMITHS_FMS_BR"] = smiths_legends();
    m["MCU"] = m["MCU_LM"] = mcu_legends();
    m["GNSXLS"] = gnsxls_legends(true);
    m["GNSXLS_LM"] = gnsxls_legends(false);
    m["QV_B737_EFIS_CNTR"] = m["QV_B737_EFIS_CNTR_BR"] = b737_efis_legends();
    m["EFS50_EHSI_CNTR"] = m["EFS50_EHSI_CNTR_LM"] = efs50_control_legends();
    m["P1000_MFD"] = p1000_bezel_legends(true);
    m["P1000_MFD_NB_CNTR"] = p1000_bezel_legends(false);
    m["P1000_MFD_CNTR"] = {key("PLAN"), key("TCAS"), up("RANGE"), down("RANGE"), key("ARPT"), key("NAVAID")};
    m["MD11_EFIS_CTRL"] = {key("BRDY"), key("WPT"),   key("VOR NDB"), key("ARPT"), key("MAP"),  key("PLAN"),  key("VOR"),
                           key("APPR"), key("TCAS"),  key("VOR 1"),   key("ADF 1"), key("INCR"), key("DECR"), key("VOR 2")};
    // These knobs have their positions printed around them, so the scale is filled in and the cap
    // position stays empty.
    m["A300_EFIS_CTRL"] = {down("MODE", "", "ROSE ARC PLAN"), up("MODE", "", "ROSE ARC PLAN"),
                           down("RANGE", "", "15 30 120 240"), up("RANGE", "", "15 30 120 240"),
                           key("WPT"), key("VOR"), key("NDB"), key("ARPT"), key("TCAS"), down("CRS"), up("CRS")};
    m["MD80_EHSI_CTRL"] = {down("MODE", "", "ROSE ARC MAP PLN"), up("MODE", "", "ROSE ARC MAP PLN"),
                           key("ADF"),
                           down("RANGE", "", "10 20 40 80 160 320"), up("RANGE", "", "10 20 40 80 160 320"),
                           key("N-AID"), key("ARPT"), key("DATA"), key("WPT"), key("TCAS")};
    m["PROLINE4_MFD_CTRL"] = {down("FORMAT"), up("FORMAT"), down("RANGE"), up("RANGE"),
                              key("TCAS"), key("BRG 1"), key("BRG 2")};
    m["PROLINE4_AUX_CTRL"] = {key("TCAS"), key("WPT"), key("VOR"), key("NDB"), key("APT"), key("BDRY")};
    // The third bezel key of the C-17 MFD is blank on the aircraft: it has no function.
    m["C17_MFD"] = {none(), key("PFD"), key("NAV"), none(), key("ENG"), key("CFG")};
    // VIEW - and VIEW + each cover two rectangles in a row, so the repeated entries are needed to
    // keep RANGE at entries 8 and 9.
    m["C17_MFCP"] = {key("NAV AIDS"), key("ARPT"), key("ROUTE"), key("CRS DEV"), key("VIEW -"), key("VIEW -"),
                     key("VIEW +"),   key("VIEW +"), down("RANGE"), up("RANGE")};
    m["LNAV"] = {key("LNAV")};
    m["VNAV"] = {key("VNAV")};
    m["BDRY"] = {key("BDRY")};
    // The popup openers: what each one opens.
    m["FMS_OPEN"] = m["FMS_OPEN_LM"] = {key("FMS")};
    m["FMS2_OPEN"] = {key("FMS 2")};
    m["MCU_OPEN"] = {key("MCU")};
    m["EFIS_CTRL_OPEN"] = {key("EFIS")};
    m["EHSI_CNTR_OPEN"] = m["EHSI_CNTR_OPEN_LM"] = {key("EHSI CTL")};
    m["EHSI_TCAS_OPEN"] = {key("TCAS")};
    m["P1000_MFD_OPEN"] = {key("MFD")};
    m["P1000_MFD_CNTR_OPEN"] = {key("MFD CTL")};
    return m;
  }();
  return t;
}

}  // namespace

std::vector<KeyLegend> key_legends(const std::string& gauge_name) {
  const auto& t = tables();
  auto it = t.find(gauge_name);
  return it == t.end() ? std::vector<KeyLegend>{} : it->second;
}

// The ids mostly go up by two but end with 348 and 349, so each is listed instead of computed.
std::string knob_cap_position(uint32_t resource_id) {
  switch (resource_id) {
    case 330: return "FULL NAV";
    case 332: return "FULL VOR";
    case 334: return "EXP NAV";
    case 336: return "EXP VOR";
    case 338: return "MAP";
    case 340: return "CTR MAP";
    case 342: return "10";
    case 344: return "40";
    case 346: return "80";
    case 348: return "160";
    case 349: return "320";
    default: return "";
  }
}

}  // namespace vyr::host
