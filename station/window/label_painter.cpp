/*
 * Applies the main window's label and wind-rose states to Form1's controls, touching only what
 * differs from the state last applied. painted_ and paintedRoses_ hold those last states; each
 * PaintOne or PaintRose compares the wanted state with them field by field, applies the
 * differences and then records the wanted state. Before the first Paint the held states are
 * default-constructed, so a wanted state equal to the default changes nothing on screen.
 */
#include "station/window/label_painter.h"

#include <QLabel>

#include "common/window/winder.h"
#include "station/window/form1.h"

namespace ostrel {

namespace {

// Applies the fields of `want` that differ from `had` to `label`.
void PaintOne(QLabel* label, const LabelState& want, LabelState& had) {
  // A null label is skipped and its held state left as it was.
  if (label == nullptr || want == had) return;
  if (want.Caption != had.Caption) label->setText(want.Caption);
  if (want.Fore != had.Fore || want.Back != had.Back) {
    QPalette p = label->palette();
    // An invalid colour leaves the label's current colour in place, though it is still recorded as
    // painted.
    if (want.Fore.isValid()) p.setColor(QPalette::WindowText, want.Fore);
    if (want.Back.isValid()) p.setColor(QPalette::Window, want.Back);
    label->setPalette(p);
  }
  // Opaque is passed to Form1::SetBackStyle as 1, transparent as 0.
  if (want.Opaque != had.Opaque) Form1::SetBackStyle(label, want.Opaque ? 1 : 0);
  if (want.Visible != had.Visible) label->setVisible(want.Visible);
  if (want.ToolTip != had.ToolTip) label->setToolTip(want.ToolTip);
  had = want;
}

// Applies the members of `want` that differ from `had` to `rose`: the wind
// in one redraw, then the background and the visibility.
void PaintRose(zv::Winder* rose, const WinderState& want, WinderState& had) {
  if (rose == nullptr || want == had) return;
  if (want.WindDir != had.WindDir || want.WindMin != had.WindMin || want.WindMax != had.WindMax ||
      want.PoinDir != had.PoinDir) {
    // The four wind values go in one call, so the rose redraws once for any mix of changes.
    rose->SetWind(want.WindDir, want.WindMin, want.WindMax, want.PoinDir);
  }
  // An invalid background leaves the rose's colour as it is.
  if (want.BackColor != had.BackColor && want.BackColor.isValid()) rose->SetBackColor(want.BackColor);
  if (want.Visible != had.Visible) rose->setVisible(want.Visible);
  had = want;
}

template <class Controls, class Labels>
void PaintArray(Controls& controls, const Labels& want, Labels& had) {
  // Both bounds of the state array are included, and the controls are indexed the same way.
  for (int i = Labels::Lower; i <= Labels::Upper; ++i) PaintOne(controls(i), want(i), had(i));
}

}  // namespace

void LabelPainter::PaintRoses(const MainWindowRoses& roses) {
  // Runway ends 1 and 2 each have their own rose and held state.
  for (int end = 1; end <= 2; ++end) PaintRose(form_.Winder1(end), roses.Winder1(end), paintedRoses_.Winder1(end));
}

LabelPainter::LabelPainter(Form1& form) : form_(form) {}
LabelPainter::~LabelPainter() = default;

void LabelPainter::Paint(const MainWindowLabels& w) {
  Form1& f = form_;
  // Calling Paint again with the same states changes no widget.
  MainWindowLabels& h = painted_;
  PaintArray(f.L_Fsr2m, w.L_Fsr2m, h.L_Fsr2m);
  PaintArray(f.L_Vsr2m, w.L_Vsr2m, h.L_Vsr2m);
  PaintArray(f.L_FMax2m, w.L_FMax2m, h.L_FMax2m);
  PaintArray(f.L_FMin2m, w.L_FMin2m, h.L_FMin2m);
  PaintArray(f.L_VMax2m, w.L_VMax2m, h.L_VMax2m);
  PaintArray(f.L_VPMax2m, w.L_VPMax2m, h.L_VPMax2m);
  PaintArray(f.L_VMaxProd, w.L_VMaxProd, h.L_VMaxProd);
  PaintArray(f.L_Fmgn, w.L_Fmgn, h.L_Fmgn);
  PaintArray(f.L_Vmgn, w.L_Vmgn, h.L_Vmgn);
  PaintArray(f.L_MDV, w.L_MDV, h.L_MDV);
  PaintArray(f.L_RVR, w.L_RVR, h.L_RVR);
  PaintArray(f.L_NGO, w.L_NGO, h.L_NGO);
  PaintArray(f.Ngo_Ruch, w.Ngo_Ruch, h.Ngo_Ruch);
  PaintOne(f.L_Fsr10m, w.L_Fsr10m, h.L_Fsr10m);
  PaintOne(f.L_Vsr10m, w.L_Vsr10m, h.L_Vsr10m);
  PaintOne(f.L_VMax10m, w.L_VMax10m, h.L_VMax10m);
  PaintOne(f.L_RVRS, w.L_RVRS, h.L_RVRS);
  PaintOne(f.L_DRVR, w.L_DRVR, h.L_DRVR);
  PaintOne(f.LabelToscRVR, w.LabelToscRVR, h.LabelToscRVR);
  PaintOne(f.LabelToscWind, w.LabelToscWind, h.LabelToscWind);
  PaintOne(f.L_DFsr10m, w.L_DFsr10m, h.L_DFsr10m);
  PaintOne(f.L_MDVS, w.L_MDVS, h.L_MDVS);
  PaintOne(f.L_BAR, w.L_BAR, h.L_BAR);
  PaintOne(f.L_QNH, w.L_QNH, h.L_QNH);
  PaintArray(f.L_QFE, w.L_QFE, h.L_QFE);
  PaintArray(f.L_ITV, w.L_ITV, h.L_ITV);
  PaintOne(f.L_TROSY, w.L_TROSY, h.L_TROSY);
  PaintArray(f.LabZ, w.LabZ, h.LabZ);
  PaintArray(f.L_HNDL, w.L_HNDL, h.L_HNDL);
  PaintOne(f.l_RE, w.l_RE, h.l_RE);
  PaintOne(f.L_SDVIG_Vetra, w.L_SDVIG_Vetra, h.L_SDVIG_Vetra);
}

}  // namespace ostrel
