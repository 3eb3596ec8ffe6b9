// The value panel of the main window as buttons: Form1's handlers of the
// wind, cloud-base, MOR, temperature, humidity, pressure and report-group
// labels. The route of each gesture
// (which window, which MeterDialogIndex) is RouteValuePanel's
// (station/display/value_panel.h); the handlers open what it says, modally.
#include <QLabel>

#include "station/display/value_panel.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/form2.h"
#include "station/window/form3.h"
#include "station/window/form4.h"
#include "station/window/form5.h"
#include "station/window/form7.h"
#include "station/window/form8.h"
#include "station/window/form9.h"
#include "station/window/label_click.h"

namespace ostrel {

namespace {

// Makes the dialog on the stack with the station and the parent, and runs its modal loop. The
// dialog is destroyed when the call returns, and its result is not read.
template <class Dialog>
void ExecDialog(Station& station, QWidget* parent) {
  Dialog dialog(station, parent);
  dialog.exec();
}

}  // namespace

void Form1::ConnectValuePanel() {
  // The indices are captured by value, so each lambda keeps its own runway end or point after the
  // loop variable is gone.
  for (int end = 1; end <= 2; ++end) {
    OnPressAndClick(
        L_Fsr2m(end), [this, end](Qt::MouseButton b, Qt::KeyboardModifiers m) { return L_Fsr2m_MouseDown(end, b, m); },
        [this, end](Qt::KeyboardModifiers m) { L_Fsr2m_Click(end, m); });
    OnPressAndClick(
        L_Vsr2m(end), [this, end](Qt::MouseButton b, Qt::KeyboardModifiers m) { return L_Vsr2m_MouseDown(end, b, m); },
        [this, end](Qt::KeyboardModifiers m) { L_Vsr2m_Click(end, m); });
  }
  for (int point = 0; point <= 2; ++point) {
    // The cloud base opens its windows on the press: it has no click.
    OnPressAndClick(
        L_NGO(point),
        [this, point](Qt::MouseButton b, Qt::KeyboardModifiers m) { return L_NGO_MouseDown(point, b, m); }, nullptr);
    OnPressAndClick(
        L_MDV(point),
        [this, point](Qt::MouseButton b, Qt::KeyboardModifiers m) { return L_MDV_MouseDown(point, b, m); },
        [this, point](Qt::KeyboardModifiers m) { L_MDV_Click(point, m); });
  }
  // L_HNDL has five indices, 0 to 4, and each one is handled by its click alone.
  for (int i = 0; i <= 4; ++i) OnClick(L_HNDL(i), [this, i] { L_HNDL_Click(i); });
  OnClick(l_RE, [this] { l_RE_Click(); });
  OnClick(L_SDVIG_Vetra, [this] { L_SDVIG_Vetra_Click(); });
}

// Sets MeterDialogIndex before the window is made, so the window sees the route's index when it is
// built; with no index in the route, the previous one stays. Returns false only for
// PanelWindow::None and true after opening any other window, and the press lambdas pass that
// result back to OnPressAndClick.
bool Form1::OpenPanelWindow(const PanelRoute& route) {
  if (route.Window == PanelWindow::None) return false;
  if (route.MeterDialogIndex) station_.MeterWindowSinks.MeterDialogIndex = *route.MeterDialogIndex;
  switch (route.Window) {
    case PanelWindow::WindMeterDialog:
      ExecDialog<Form2>(station_, this);
      break;
    case PanelWindow::WindServiceWindow:
      ExecDialog<Form8>(station_, this);
      break;
    case PanelWindow::CloudMeterDialog:
      ExecDialog<Form3>(station_, this);
      break;
    case PanelWindow::CloudServiceWindow:
      ExecDialog<Form9>(station_, this);
      break;
    case PanelWindow::MorMeterDialog:
      Form4::ShowModal(station_, *this);
      break;
    case PanelWindow::MorServiceWindow:
      Form7::ShowModal(station_, this);
      break;
    case PanelWindow::MeteoMeterDialog:
      ExecDialog<Form5>(station_, this);
      break;
    case PanelWindow::CloudsEntry:
    case PanelWindow::WeatherEntry:
    case PanelWindow::RunwayStateEntry:
    case PanelWindow::WindShearEntry:
      // The four entry kinds share one opener, which receives the route's window to tell them
      // apart.
      EntryDialogs.Open(route.Window, station_, this);
      break;
    // Already returned above; listed so the switch names every enumerator.
    case PanelWindow::None:
      break;
  }
  return true;
}

// A click carries only the modifiers, so the route is asked with Qt::LeftButton as the button.
void Form1::L_Fsr2m_Click(int index, Qt::KeyboardModifiers shift) {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_Fsr2m, index, PanelGesture::Click, Qt::LeftButton, shift));
}

bool Form1::L_Fsr2m_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  return OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_Fsr2m, index, PanelGesture::Press, button, shift));
}

// The speed and the direction of a runway end are one button.
void Form1::L_Vsr2m_Click(int index, Qt::KeyboardModifiers shift) { L_Fsr2m_Click(index, shift); }

// The pressed button is dropped: whatever button went down on the speed label, the route sees an
// L_Fsr2m press with Qt::NoButton and the same modifiers.
bool Form1::L_Vsr2m_MouseDown(int index, Qt::MouseButton, Qt::KeyboardModifiers shift) {
  return L_Fsr2m_MouseDown(index, Qt::NoButton, shift);
}

// Only a press is routed for L_NGO, since ConnectValuePanel gives it no click handler.
bool Form1::L_NGO_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  return OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_NGO, index, PanelGesture::Press, button, shift));
}

void Form1::L_MDV_Click(int index, Qt::KeyboardModifiers shift) {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_MDV, index, PanelGesture::Click, Qt::LeftButton, shift));
}

bool Form1::L_MDV_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  return OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_MDV, index, PanelGesture::Press, button, shift));
}

// Like the other clicks, routed with the left button, and here with no modifiers.
void Form1::L_ITV_Click(int index) {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_ITV, index, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

// L_BAR, l_RE and L_SDVIG_Vetra are single labels, so they are routed with index 0.
void Form1::L_BAR_Click() {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_BAR, 0, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

void Form1::L_HNDL_Click(int index) {
  OpenPanelWindow(
      RouteValuePanel(station_, PanelLabel::L_HNDL, index, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

void Form1::l_RE_Click() {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::l_RE, 0, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

void Form1::L_SDVIG_Vetra_Click() {
  OpenPanelWindow(
      RouteValuePanel(station_, PanelLabel::L_SDVIG_Vetra, 0, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

}  // namespace ostrel
