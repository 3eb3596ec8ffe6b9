#pragma once
// How the workstation speaks to the observer besides the notice (which is
// OperatorDialogs::ShowMessage, operator_dialogs.h): the yes/no question
// (AskQuestion), the status line of the main window with
// its beeps (SetStatusLine), the guard against the decimal comma
// (HasDecimalComma) and the voice sounds played one after another
// (PlaySound). Every subsystem calls these; the station owns one object.
#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>

#include "common/notice_text.h"
#include "platform/sound.h"

namespace ostrel {

using zv::LineBreak;

class OperatorDialogs;
struct MainSettings;

// The main window's status line (LabelMSG).
class StatusLine {
 public:
  virtual ~StatusLine() = default;
  // Shows `text` on the background `colour`, replacing what was there.
  virtual void ShowStatusLine(const QColor& background, const QString& text) = 0;
};

class OperatorServices {
 public:
  // `settings` gives BeepsOnly; the sounds are "Wav\" & name in the program
  // folder of `folders`.
  OperatorServices(OperatorDialogs& dialogs, zv::SoundPlayer& player, zv::Beeper& beeper,
                   const MainSettings& settings, zv::ProgramFolders folders);

  // The main window attaches its status line and tells whether it is the
  // active window; until then the status line is kept here and shown when
  // the window attaches, and no question can be asked.
  void AttachStatusLine(StatusLine* line);
  void SetMainWindowActive(std::function<bool()> isActive) { mainWindowActive_ = std::move(isActive); }

  // True for "Да"; false for "Нет", a closed box, and at once (nothing
  // shown) when the main window is not the active window.
  bool AskQuestion(const QString& text);
  // Background palette colour 0..15 and text of the status line; two beeps
  // when `beep`.
  void SetStatusLine(int colour, bool beep, const QString& text);
  // Only the status line's text; its background stays as it is.
  void SetStatusText(const QString& text);
  // The status line emptied on its resting background (&H4000, dark green):
  // the operator's clear button.
  void ClearStatusLine();
  // True, after telling the observer, when `text` holds a comma.
  bool HasDecimalComma(const QString& text);
  // Plays "Wav\" & name, or queues it while another sound plays; one beep
  // instead when BeepsOnly.
  void PlaySound(const QString& name);
  // One alert beep through the program's beeper (the QNH blink), whatever
  // BeepsOnly says.
  void Beep() { beeper_.Beep(); }

  // The sounds waiting, "name;name;".
  const QString& SoundQueue() const { return voice_.SoundQueue(); }
  // The status line as last set.
  int StatusColour() const { return statusColour_; }
  const QString& StatusText() const { return statusText_; }

 private:
  // The resting background of the status line (dark green), &H4000.
  static constexpr uint32_t kRestingStatusBack = 0x4000;
  QColor StatusBackground() const;
  OperatorDialogs& dialogs_;
  zv::Beeper& beeper_;
  const MainSettings& settings_;
  zv::VoicePlayer voice_;
  StatusLine* statusLine_ = nullptr;
  std::function<bool()> mainWindowActive_;
  int statusColour_ = -1;  // -1: never set (or cleared)
  QString statusText_;
};

}  // namespace ostrel
