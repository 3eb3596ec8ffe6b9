#pragma once
// What the main window's controls run in the orchestration: the main cycle's
// timer, the exit, the compose and send buttons, the answer to the night
// lights question. The orchestration sets them when it takes the window into
// use (WireMainWindow, station/app/window_wiring.h); an action not set does
// nothing.
#include <QObject>

#include <functional>
#include <optional>

namespace ostrel {

struct MainWindowActions {
  std::function<void()> OnMainCycleTick;  // Timer1
  std::function<void()> OnExitCommand;    // CommandExit and every close of the window
  // genMETAR, genMETREP, GenSynop.
  std::function<void()> ComposeMetar, ComposeMetReport, ComposeSynop;
  // cmSendMETAR, cmSendMETREP, cmSendCorM, cmSendCorS, cmSendOpoz, Comm2_Peredacha(2).
  std::function<void()> SendMetar, SendMetReport, SendCorMetar, SendCorSpeci, SendLateMetar, SendSynop;
  // The night lights question answered: the item chosen, none when it was
  // closed otherwise.
  std::function<void(std::optional<int> item)> LightsAnswered;
};

// Runs `action` when it is set.
inline void Run(const std::function<void()>& action) {
  if (action) action();
}

// `button` runs `action` (a member of the window's actions, which outlive
// the button) at every click.
template <class Button>
void RunOnClick(Button* button, const std::function<void()>& action) {
  QObject::connect(button, &Button::clicked, button, [&action] { Run(action); });
}

}  // namespace ostrel
