/*
 * Fills in an alert through setters that can be chained, and hands it to the alert manager to show
 * or dismiss.
 */
#include "services/alerts/alert.h"

#include "services/alerts/alert_manager.h"

namespace Korrelo::Lumeta {
namespace {

// The first serial is 1. Copies keep theirs, so they stay equal even after one is changed.
int alertsMade = 0;

}  // namespace

Alert::Alert(OptionalText title, OptionalText message)
    : Title(std::move(title)), Message(std::move(message)), _serial(++alertsMade) {}

Alert& Alert::SetPositiveButton(std::string title, Action handler) {
  return Set(PositiveButton, AlertButton{std::move(title), std::move(handler)});
}

Alert& Alert::SetNegativeButton(std::string title, Action handler) {
  return Set(NegativeButton, AlertButton{std::move(title), std::move(handler)});
}

Alert& Alert::SetNeutralButton(std::string title, Action handler) {
  return Set(NeutralButton, AlertButton{std::move(title), std::move(handler)});
}

Alert& Alert::AddOptions(std::any options) {
  // Appends, where SetOptions replaces. Of two Android options, the Android adapter uses the
  // first.
  Options.push_back(std::move(options));
  return *this;
}

void Alert::Show() const { AlertManager::Instance().Show(*this); }

void Alert::Dismiss() const { AlertManager::Instance().Dismiss(*this); }

}  // namespace Korrelo::Lumeta
