// The cursors the EFIS control panels show over their knobs and keys, as the host numbers its
// cursor types: 1 the up arrow over a knob half that steps up, 2 the down arrow over one that
// steps down, 5 the hand over a key. The numbers are written out here, not taken from the
// platform's constants, so a constant that drifts from the host's numbering shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nd/b737nd.h"
#include "nd/efs50.h"
#include "nd/md80.h"
#include "platform/gauge/gauge_records.h"

namespace vyr {
namespace {

struct ChildCursor {
  MouseHandler handler;
  uint32_t cursor;
};

std::vector<ChildCursor> children(const MouseRect* r) {
  std::vector<ChildCursor> out;
  for (int i = 0; r != nullptr && r[i].rect_type != kMouseEnd && i < 256; ++i)
    if (r[i].rect_type == kMouseChild) out.push_back({r[i].handler, r[i].cursor});
  return out;
}

struct PanelCase {
  std::string panel;
  const MouseRect* rects;
  std::vector<ChildCursor> want;  // every child area, in list order
};

TEST(EfisPanelCursors, KnobHalvesAndKeysCarryTheHostsCursorNumbers) {
  const PanelCase cases[] = {
      {"QV_B737_EFIS_CNTR", b737efis_mouse_rects(false),
       {{press_b737efis_mode_decr, 2}, {press_b737efis_mode_incr, 1}, {press_b737efis_range_decr, 2},
        {press_b737efis_range_incr, 1}, {press_b737efis_wpt_key, 5}, {press_b737efis_arpt_key, 5},
        {press_b737efis_navaid_key, 5}, {press_b737efis_vor_adf_key, 5}, {press_b737efis_rte_data_key, 5},
        {press_b737efis_tfc_key, 5}, {press_b737efis_wxr_key, 5}}},
      {"QV_B737_EFIS_CNTR_BR", b737efis_mouse_rects(true),
       {{press_b737efis_br_mode_decr, 2}, {press_b737efis_br_mode_incr, 1}, {press_b737efis_br_range_decr, 2},
        {press_b737efis_br_range_incr, 1}, {press_b737efis_br_wpt_key, 5}, {press_b737efis_br_arpt_key, 5},
        {press_b737efis_br_navaid_key, 5}, {press_b737efis_br_vor_adf_key, 5},
        {press_b737efis_br_rte_data_key, 5}, {press_b737efis_br_tfc_key, 5}, {press_b737efis_br_wxr_key, 5}}},
      {"MD80_EHSI_CTRL", md80_ctrl_mouse_rects(),
       {{turn_md80_mode_knob_left, 2}, {turn_md80_mode_knob_right, 1}, {turn_md80_adf_knob, 5},
        {turn_md80_range_knob_left, 2}, {turn_md80_range_knob_right, 1}, {press_md80_naid_key, 5},
        {press_md80_arpt_key, 5}, {press_md80_data_key, 5}, {press_md80_wpt_key, 5}, {press_md80_tcas_key, 5}}},
      {"EFS50_EHSI_CNTR", efs50_cntr_mouse_rects(),
       {{turn_efs50_dh_knob_up, 1}, {turn_efs50_dh_knob_down, 2}, {turn_efs50_crs_knob_left, 2},
        {turn_efs50_crs_knob_right, 1}, {press_efs50_hsi_key, 5}, {press_efs50_arc_key, 5},
        {press_efs50_nav_key, 5}, {press_efs50_rng_up_key, 5}, {press_efs50_brg1_key, 5},
        {press_efs50_brg2_key, 5}, {press_efs50_tcas_key, 5}, {press_efs50_rng_down_key, 5},
        {press_efs50_lnav_key, 5}, {press_efs50_bdry_key, 5}, {turn_efs50_hdg_knob_left, 2},
        {turn_efs50_hdg_knob_right, 1}}},
  };
  for (const PanelCase& c : cases) {
    const std::vector<ChildCursor> got = children(c.rects);
    ASSERT_EQ(got.size(), c.want.size()) << c.panel;
    for (size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].handler, c.want[k].handler) << c.panel << " area " << k;
      EXPECT_EQ(got[k].cursor, c.want[k].cursor) << c.panel << " area " << k;
    }
  }
}

}  // namespace
}  // namespace vyr
