/*
 * Passes the status line, the yes/no question, the decimal-comma guard and the sounds on to the
 * dialogs, the beeper, the voice player and the attached status line. The status colour and text
 * are stored here whether or not a line is attached, so a line attached later shows the last
 * state. Colour -1 stands for the resting background.
 */
#include "station/model/operator_services.h"

#include "platform/palette.h"
#include "station/model/main_settings.h"
#include "station/model/operator_dialogs.h"

namespace ostrel {

OperatorServices::OperatorServices(OperatorDialogs& dialogs, zv::SoundPlayer& player, zv::Beeper& beeper,
                                   const MainSettings& settings, zv::ProgramFolders folders)
    : dialogs_(dialogs), beeper_(beeper), settings_(settings), voice_(player, std::move(folders)) {}

void OperatorServices::AttachStatusLine(StatusLine* line) {
  statusLine_ = line;
  // Nothing is pushed while the state is still the initial one (colour -1, empty text).
  if (statusLine_ != nullptr && (statusColour_ >= 0 || !statusText_.isEmpty())) {
    statusLine_->ShowStatusLine(StatusBackground(), statusText_);
  }
}

QColor OperatorServices::StatusBackground() const {
  return statusColour_ >= 0 ? zv::PaletteColour(statusColour_) : zv::ColourFromBgr(kRestingStatusBack);
}

bool OperatorServices::AskQuestion(const QString& text) {
  // With no activity callback set, the question is refused without showing a box.
  if (!mainWindowActive_ || !mainWindowActive_()) return false;
  return dialogs_.AskYesNo(text);
}

void OperatorServices::SetStatusLine(int colour, bool beep, const QString& text) {
  statusColour_ = colour;
  statusText_ = text;
  if (statusLine_ != nullptr) statusLine_->ShowStatusLine(zv::PaletteColour(colour), text);
  if (beep) {
    beeper_.Beep();
    beeper_.Beep();
  }
}

void OperatorServices::SetStatusText(const QString& text) {
  statusText_ = text;
  // The stored colour is kept, so after a clear the new text stands on the resting background.
  if (statusLine_ != nullptr) statusLine_->ShowStatusLine(StatusBackground(), text);
}

void OperatorServices::ClearStatusLine() {
  statusColour_ = -1;
  statusText_.clear();
  if (statusLine_ != nullptr) statusLine_->ShowStatusLine(StatusBackground(), QString());
}

bool OperatorServices::HasDecimalComma(const QString& text) {
  // Any comma counts; the notice is shown here, so the caller only has to reject the value when
  // true comes back.
  if (!text.contains(QLatin1Char(','))) return false;
  dialogs_.ShowMessage(QStringLiteral("В системе разделителем целой и дробной частей числа принят символ точка (.)") +
              LineBreak + QStringLiteral("Исправьте, пожалуйста вводимое Вами числовое значение"));
  return true;
}

void OperatorServices::PlaySound(const QString& name) {
  // With BeepsOnly set, nothing goes into the voice queue.
  if (settings_.BeepsOnly) {
    beeper_.Beep();
    return;
  }
  voice_.PlaySound(name);
}

}  // namespace ostrel
