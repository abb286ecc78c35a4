#include "app/seams/game_reports.h"
#include "app/seams/parental_gate_state.h"

namespace Korrelo::Lumeta {

GameReports& TheGameReports() {
  static GameReports reports;
  return reports;
}

ParentalGateState& TheParentalGateState() {
  static ParentalGateState state;
  return state;
}

}  // namespace Korrelo::Lumeta
