#pragma once
// The graph's controls on the tab "Телеграммы": the frame "Вид график" with
// the span (OptVidGrapf "За 3часа" / "За сутки"), the frame "Тип  графика"
// with the source (OptSrGrapf "Текущий" / "Архивный"), the frame "Архив"
// with the archive's navigation (Comm3_Mn3H, Comm3_Pl3H, CommKalendar) and
// the list of values LIST1, and below them the picture box PicGraf. The
// handlers keep the system's names; what they compute is the model's
// (forecaster/model/graph_picture.h).
#include <QDate>
#include <QDateTime>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "forecaster/model/graph_picture.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace prenta {

class GraphView;

class GraphPanel : public QWidget {
 public:
  // What the panel reads and whom it asks.
  struct Sources {
    GraphState* Graph = nullptr;
    const ForecasterArchives* Archives = nullptr;
    zv::ProgramFolders Folders;
    std::function<int()> PrimaryCourse;  // Kurs1, known once the settings are read
    std::function<QDateTime()> LastTick;  // the main timer's last tick
    std::function<QDateTime()> Now;       // the program clock
    std::function<void(const QString&)> Notice;
    std::function<std::optional<QDate>()> ChooseDate;  // the date picker; nothing unless confirmed
  };

  explicit GraphPanel(Sources sources, QWidget* parent = nullptr);

  // Rebuilds LIST1 for the span, the value `parameter` chosen, and draws.
  void FillGraphList(int parameter = 0);
  void DrawGraph();
  // The live source with that span is chosen (the main timer redraws then).
  bool LiveTermShown() const;
  bool LiveDayShown() const;

  void LIST1_Click(int index);
  void OptSrGrapf_Click(int index);
  void OptVidGrapf_Click();
  void Comm3_Mn3H_Click();
  void Comm3_Pl3H_Click();
  void CommKalendar_Click();

  QGroupBox* Frame7 = nullptr;
  QToolButton* Comm3_Mn3H = nullptr;
  QToolButton* Comm3_Pl3H = nullptr;
  QPushButton* CommKalendar = nullptr;
  QComboBox* LIST1 = nullptr;
  QGroupBox* Frame10 = nullptr;
  std::array<QRadioButton*, 2> OptSrGrapf{};
  QGroupBox* Frame6 = nullptr;
  std::array<QRadioButton*, 2> OptVidGrapf{};
  GraphView* PicGraf = nullptr;

 private:
  void SetArchiveButtons(bool enabled);
  Sources s_;
};

}  // namespace prenta
