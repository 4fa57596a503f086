// The control unit a page is drawn for. The SMITHS_FMS and the C-17 CDU share most page code;
// each has its own line key, scratchpad, message line, page number and pick-return page. A page
// reads them through the active context, which is the SMITHS_FMS one except while the C-17 draw
// entry runs one of its pages.
#pragma once
#include <cstdint>
#include <string>

#include "display/display_state.h"

namespace vyr {

struct CduContext {
  int32_t& lsk;
  std::string& scratchpad;
  std::string& message;
  int32_t& page;
  int32_t& select_return_page;
  DisplayState& state;
  // The message that marks a pending delete request: "DELETE" on the SMITHS_FMS, "CLR" on the C-17.
  const char* delete_request;
  bool c17;
};

// The two units.
CduContext& smiths_cdu();
CduContext& c17_cdu();
// The unit whose page is being drawn.
CduContext& active_cdu();
// The same, for the pages both units draw: the SMITHS_FMS, or the C-17 CDU drawing the same page.
inline CduContext& cdu() { return active_cdu(); }

// Makes a unit the active one for its lifetime (the C-17 draw entry around its page call).
class ActiveCduScope {
 public:
  explicit ActiveCduScope(CduContext& unit);
  ~ActiveCduScope();
  ActiveCduScope(const ActiveCduScope&) = delete;
  ActiveCduScope& operator=(const ActiveCduScope&) = delete;

 private:
  CduContext* previous_;
};

// --- state of the C-17 CDU page set ---
extern int32_t c17cdu_page;  // 23 MSN INDEX at load
extern int32_t c17cdu_lsk;
extern uint32_t c17cdu_next_page_key, c17cdu_next_page_key_2;
extern uint32_t c17cdu_prev_page_key, c17cdu_prev_page_key_2;
extern std::string c17cdu_scratchpad;
extern std::string c17cdu_message;
extern int32_t c17cdu_select_return_page;
extern int32_t c17cdu_stored_page;
extern int32_t c17cdu_stored_page_count;
extern int32_t c17cdu_flt_plan_subpage;
// DUPLICATE NAMES: the first candidate row shown, the scroll keys' one-frame flags, and the
// mod_route leg after which a pick is inserted (also shown by STANDARD HOLD).
extern int32_t dup_names_first;
extern uint32_t c17cdu_scroll_up_key, c17cdu_scroll_down_key;
extern int32_t c17cdu_ref_leg;
extern DisplayState c17cdu_state;

}  // namespace vyr
