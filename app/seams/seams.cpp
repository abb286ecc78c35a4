/*
 * Holds the single shared instance of each table of calls, built with its do-nothing defaults on
 * first use and handed out by reference.
 */
#include "app/seams/game_reports.h"
#include "app/seams/parental_gate_state.h"
#include "app/seams/start_up_services.h"

namespace Korrelo::Lumeta {

GameReports& TheGameReports() {
  static GameReports reports;
  return reports;
}

ParentalGateState& TheParentalGateState() {
  static ParentalGateState state;
  return state;
}

StartUpServices& TheStartUpServices() {
  static StartUpServices services;
  return services;
}

}  // namespace Korrelo::Lumeta
