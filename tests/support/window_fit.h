#pragma once
// Whether a full-screen window, laid out on a screen of a given size, shows
// every control and caption whole: the window within the screen, each shown
// label, button and tab inside the window and wide and high enough for its
// text. The fonts are the station's: Arial, or Liberation Sans, made to
// Arial's measure (fonts-liberation2), where Arial is not installed.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <algorithm>

#include "common/window/screen_labels.h"

namespace testing_support {

// The family the windows' bold Arial comes out in here: a window measured in
// another family would measure nothing a station shows.
inline bool StationArialInstalled() {
  const QString family = QFontInfo(zv::ArialBold(12)).family();
  return family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans");
}

// `window` laid out full-screen on a screen of `screen`, shown (offscreen)
// and its layouts settled.
inline void LayOutFullScreen(QWidget& window, const QSize& screen) {
  window.setGeometry(QRect(QPoint(0, 0), screen));
  window.show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Whether `control` of the laid-out `window` lies wholly on `screen`.
inline bool OnScreen(const QWidget& window, const QWidget& control, const QSize& screen) {
  return QRect(QPoint(0, 0), screen).contains(QRect(control.mapTo(&window, QPoint(0, 0)), control.size()));
}

// The width a label's text needs on one line (its widest line).
inline int TextWidth(const QLabel& label) {
  int widest = 0;
  for (const QString& line : label.text().split(QLatin1Char('\n'))) {
    widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
  }
  return widest;
}

// What the laid-out `window` shows clipped or off `screen`, one line each
// (empty when everything is whole): the window larger than the screen, a
// shown label, button or tab reaching past the window's edges, or narrower
// or lower than its text.
inline QStringList ClippedControls(const QWidget& window, const QSize& screen) {
  QStringList out;
  if (window.width() > screen.width() || window.height() > screen.height()) {
    out << QStringLiteral("window %1 x %2 on a screen of %3 x %4")
               .arg(window.width())
               .arg(window.height())
               .arg(screen.width())
               .arg(screen.height());
  }
  const QRect area(QPoint(0, 0), screen);
  const auto name = [](const QWidget& w, const QString& text) {
    return QStringLiteral("%1 \"%2\"").arg(w.objectName(), text);
  };
  const auto outside = [&](const QWidget& w, const QString& text) {
    const QRect shown(w.mapTo(&window, QPoint(0, 0)), w.size());
    if (!area.contains(shown)) {
      out << QStringLiteral("%1 at %2,%3 %4 x %5 off the screen")
                 .arg(name(w, text))
                 .arg(shown.x())
                 .arg(shown.y())
                 .arg(shown.width())
                 .arg(shown.height());
    }
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    outside(*label, label->text());
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const int needHigh = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    const int needWide = label->wordWrap() ? 0 : TextWidth(*label);
    if (needWide > room.width() || needHigh > label->height()) {
      out << QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                 .arg(name(*label, label->text()))
                 .arg(needWide)
                 .arg(needHigh)
                 .arg(room.width())
                 .arg(label->height());
    }
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible()) continue;
    outside(*button, button->text());
    // The text with two pixels of the frame on each side (a style's own
    // padding aside: a small square button is still whole).
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    const QSize need = text.isEmpty() ? QSize(0, 0)
                                      : QSize(button->fontMetrics().horizontalAdvance(text) + 4 +
                                                  (button->icon().isNull() ? 0 : button->iconSize().width()),
                                              button->fontMetrics().height());
    if (need.width() > button->width() || need.height() > button->height()) {
      out << QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                 .arg(name(*button, button->text()))
                 .arg(need.width())
                 .arg(need.height())
                 .arg(button->width())
                 .arg(button->height());
    }
  }
  for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
    if (!bar->isVisible()) continue;
    outside(*bar, QString());
    for (int i = 0; i < bar->count(); ++i) {
      if (bar->fontMetrics().horizontalAdvance(bar->tabText(i)) > bar->tabRect(i).width()) {
        out << QStringLiteral("tab \"%1\" elided").arg(bar->tabText(i));
      }
    }
  }
  return out;
}

}  // namespace testing_support
