#pragma once
// The report area of the main window: the report boxes and the captions over
// them painted from the station's report area (Station::ReportArea), the
// observer's edits of the boxes written back into it, and the looks the
// report term schedule and the proposals give the boxes and send buttons.
#include <QString>

#include "station/model/term_schedule.h"

class QBoxLayout;
class QHBoxLayout;
class QWidget;
class QLabel;
class QPushButton;

namespace ostrel {

class Form1;
class Station;

// The caption over a report box with its compose button at the right: a
// picture button named `name` (made into `button`, in the caption's parent)
// with the tool tip "Сформировать сообщение по текущим данным".
QHBoxLayout* ComposeButtonRow(QLabel* caption, QPushButton*& button, const QString& name);

// A label for the reason of a proposed report, added to `column`: shown
// only while it holds a reason, its text wrapped, so that a long reason
// never widens the window.
QLabel* AddReasonLabel(QWidget* parent, QBoxLayout* column, const QString& name);

// Applies a look of the term schedule; fields left empty are not touched.
void ApplyReportBoxesLook(Form1& form, const ReportBoxesLook& look);

// Paints Station::ReportArea into the main window: each report box whose
// text differs, and the captions over the boxes and the SYNOP values that
// are set (an empty one leaves the caption as the window built it), the
// reasons of the proposed SPECI and SPECIAL as they stand (empty after a
// send), and the threshold panel (PaintThresholdPanel).
void PaintReportArea(const Station& station, Form1& form);

// The observer's edits of the report boxes (txtMetar, txtMetRep, TextSynop,
// the COR and late boxes, txtRMK) go into Station::ReportArea as they are
// typed; the SYNOP box is locked until a double click (ConnectSynopBox,
// station/window/synop_box.h).
void ConnectReportArea(Station& station, Form1& form);

}  // namespace ostrel
