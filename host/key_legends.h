// The legends painted on the gauges' bitmaps: for each gauge, one entry per child mouse
// rectangle in the order of its list, with the name the gauge's design gives the key, and the
// position a knob cap shows. A rectangle over a screen (a popup area) has no legend.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vyr::host {

struct KeyLegend {
  enum Kind {
    kNone,      // no legend: an area over a screen, or a key the design leaves blank
    kKey,       // a push key or button: its legend inside it
    kKnobDown,  // a half of a knob (or rocker) that steps down: "-" in it
    kKnobUp,    // the half that steps up: "+" in it
  } kind = kNone;
  std::string text;      // the key's legend; for a knob half, the knob's name
  std::string position;  // a knob: the position its cap shows on the bezel ("" none)
  std::string scale;     // a knob: the positions printed around it ("" none)
  bool operator==(const KeyLegend&) const = default;
};

// The legends of a gauge's child mouse rectangles, in list order; empty for a gauge without keys.
std::vector<KeyLegend> key_legends(const std::string& gauge_name);

// The position a knob-cap image shows (the EFIS control panel's mode and range caps), "" none.
std::string knob_cap_position(uint32_t resource_id);

}  // namespace vyr::host
