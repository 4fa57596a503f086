// Exchanges with the simulator host: the active route written as the AceXML flight plan file
// "tmpfplan.pln" and handed to the simulator through SimConnect, the simulator GPS's route
// imported into the FMS, and a plan's fuel put into the tanks through FSUIPC.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// The host's "FS2002 GPS DATA" block, bound at the first import (null until then).
extern void* gps_data_ptr;

// The full path of the flight plan file handed to the simulator.
std::string tmpfplan_path();
// The text of that file for active_route (CP1252, CR LF line ends).
std::string format_tmpfplan_pln();
// Writes the file; false when there is no route to write or the file cannot be written.
bool write_tmpfplan_pln();
// "N47:26:57" / "W122:18:33" as the flight plan file writes them: "N47\xB0 26' 57.00".
void pln_latlon_text(const std::string& lat_text, const std::string& lon_text, std::string& lat_out,
                     std::string& lon_out);

// Writes the active plan as the simulator's flight plan file and has the simulator load it.
void load_flight_plan_into_sim();

// The simulator GPS's route into mod_route and activated (mode 7: no success message).
void import_sim_gps_route(uint32_t mode);
// Types and frequencies of the imported legs from the navigation tables.
void classify_imported_points();

// Fills the aircraft's tanks with the given fuel (pounds), mains first.
void load_fuel_into_tanks(double fuel_lb);

}  // namespace vyr
