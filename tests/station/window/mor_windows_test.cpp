// The MOR meter dialog Form4 and the MOR meters' service window Form7 as
// windows: what they show when they open, the observer's clicks, the
// hidden dialog kept loaded, and the meters writing into them while open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "common/value_codes.h"
#include "platform/codepage.h"
#include "platform/memory_line.h"
#include "platform/palette.h"
#include "station/instruments/meter_poll.h"
#include "station/instruments/peleng/peleng.h"
#include "station/model/archive_folders.h"
#include "station/model/current_values.h"
#include "station/model/operator_journal.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/form4.h"
#include "station/window/form7.h"
#include "tests/support/station_fixture.h"
#include "tests/support/utf8.h"

namespace {

using namespace ostrel;
using testing_support::Q;

// A station whose point 0 has a ПЕЛЕНГ on COM3 (channel 1), point 1 a ФИ-1
// and a ВВ-1, point 2 a ВВ-1; its journal written in the day folder.
struct MorStation {
  // Each of the three points gets a main slot (1) and a reserve slot (2); a slot's link starts up
  // only when a meter type is set, so the empty reserves of points 0 and 2 begin without a link.
  MorStation() {
    Station& s = station;
    ResetCurrentValues(s.CurrentValues);
    s.Settings.WorkFolder = QStringLiteral(".\\");
    s.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
    s.Times.NowTime = fixture.clock.Now();
    MakeDayDir(s.Folders, s.Settings.ArchiveRoot, fixture.clock.Now());
    // The journal path is taken from the fixture clock's date, so Journal() reads the same day
    // file the windows and the poll write to.
    s.Journal.SetJournalPath(JournalPathFor(s.Settings.ArchiveRoot, fixture.clock.Now().date()));
    const char* names[] = {"МДВ ОПН", "МДВ ВПП 125", "МДВ ВПП 305"};
    // Rows are points 0 to 2 and columns are slots 1 and 2; kNoMeter marks a slot with no meter.
    const int16_t types[3][2] = {{kPelengOrPromin, kNoMeter}, {kFi1, kVv1}, {kVv1, kNoMeter}};
    for (int p = 0; p <= 2; ++p) {
      for (int slot = 1; slot <= 2; ++slot) {
        // MorIndex takes the slot counted from 1, as the loop does.
        MeterRecord& r = s.Meters.MorMeters[static_cast<size_t>(MorIndex(p, slot))];
        r.ParamName = Q(names[p]);
        r.MeterName = Q(names[p]) + (slot == 1 ? Q(" Основной.") : Q(" Резервный."));
        r.MeterType = types[p][slot - 1];
        r.LinkOk = r.MeterType != kNoMeter;
        // The 15 here is the value the tests later expect in PollCounter after a request click.
        r.PollPeriod = 15;
      }
    }
    // Slot 1 is active on every point; the Form4 test checks that point 1 still has 1 after a
    // cancelled change.
    s.Meters.ActiveMorMeter = {1, 1, 1};
  }
  // The ПЕЛЕНГ of point 0 on its in-memory line.
  bool OpenPeleng() {
    // The settings name port 3 and channel 1, matching the COM3 line attached below and the
    // channel argument passed to the open.
    QDir(fixture.dir.path()).mkpath(QStringLiteral("IZMERIT"));
    QFile f(fixture.Path(QStringLiteral("IZMERIT/MDV0M.KOM")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write("Port=3\r\nChannel=1\r\nBaud=9600\r\nParity=0\r\nBits=8\r\nStops=0\r\n");
    f.close();
    // The in-memory line is attached to COM3 first, so the open below has a port to find.
    station.Ports.Attach(QStringLiteral("COM3"), line);
    // On failure, the reasons land in the fixture's dialog texts, which the PELENG test prints.
    return OpenPelengMeter(station, QStringLiteral(".\\IZMERIT\\MDV0M.KOM"), 0, 1);
  }
  // One poll tick of the MOR meters, a second later.
  void Tick() {
    // The fixture clock and the station's NowTime both move by 1000 ms, so each tick is one second
    // of meter silence or of reply.
    fixture.clock.Advance(1000);
    station.Times.NowTime = fixture.clock.Now();
    PollMorMeters(station);
  }
  QStringList Journal() const {
    QStringList out;
    for (const QString& r : ReadJournal(station.Folders.FsPath(station.Journal.JournalPath())))
      out << r.mid(9).chopped(1);
    return out;
  }

  testing_support::StationFixture fixture;
  // This reference binds to fixture.station, so fixture must stay declared above it: members are
  // initialised in declaration order.
  Station& station = *fixture.station;
  // The tests use FarWrite to put bytes on this line as if the meter had sent them.
  std::shared_ptr<zv::MemoryLine> line = zv::MemoryLine::Create();
};

TEST(Form4Window, ActivationShowsThePointsMeterAndTheDecodersWriteIntoIt) {
  MorStation m;
  // Index 1 selects point 1, whose main meter is an FI-1 and whose reserve is a VV-1.
  m.station.MeterWindowSinks.MeterDialogIndex = 1;
  Form4 form(m.station, nullptr);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.windowTitle(), Q("Управление измерителем - МДВ ВПП 125"));
  EXPECT_EQ(form.Option1(1)->text(), Q("Основной (ФИ-1)"));
  EXPECT_EQ(form.Option1(2)->text(), Q("Резервный (ВВ-1)"));
  EXPECT_TRUE(form.Option1(1)->isChecked());
  EXPECT_FALSE(form.Option1(2)->isChecked());
  EXPECT_EQ(form.LabelW->text(), Q("Измеритель исправен"));
  EXPECT_EQ(form.LabelW->palette().color(QPalette::WindowText), zv::PaletteColour(2));
  EXPECT_TRUE(form.Frame2->isVisible());
  EXPECT_FALSE(form.Frame1->isVisible());
  // While it is shown, the dialog is registered as the MorControl sink the decoders write into;
  // the cancel below clears it.
  EXPECT_EQ(m.station.MeterWindowSinks.MorControl, &form);
  form.SetLabel4(Q("1234.5"));
  EXPECT_EQ(form.Label4->text(), Q("1234.5"));
  // The request click empties the shown value and sets the counter to the slot's PollPeriod of 15.
  form.Command1->click();
  EXPECT_TRUE(form.Label4->text().isEmpty());
  EXPECT_EQ(m.station.Meters.MorMeters[MorIndex(1, 1)].PollCounter, 15);

  // The reserve chosen: the values go; "Отмена" leaves everything as it was.
  QTest::mouseClick(form.Option1(2), Qt::LeftButton);
  EXPECT_TRUE(form.Option1(2)->isChecked());
  EXPECT_FALSE(form.Option1(1)->isChecked());
  EXPECT_FALSE(form.Frame2->isVisible());
  // Cancel rejects the dialog, so the reserve picked above is never stored.
  form.CommandQ->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(m.station.Meters.ActiveMorMeter[1], 1);
  EXPECT_EQ(m.station.MeterWindowSinks.MorControl, nullptr);
}

TEST(Form4Window, ManualMorThroughTheDialogAndTheDialogKeptHidden) {
  MorStation m;
  m.station.MeterWindowSinks.MeterDialogIndex = 1;
  // The label is preset to 1500 so that the refused inputs can be seen to leave it alone.
  m.station.Labels.L_MDV(1).Caption = Q("1500");
  Form4 form(m.station, nullptr);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Manual mode shows Frame1 and disables Cancel and the slot choice, so the dialog can only be
  // left by entering a value.
  form.Check1->click();
  EXPECT_TRUE(form.Check1->isChecked());
  EXPECT_TRUE(form.Frame1->isVisible());
  EXPECT_FALSE(form.CommandQ->isEnabled());
  EXPECT_FALSE(form.Option1(1)->isEnabled());
  EXPECT_TRUE(form.oMdv->isChecked());
  EXPECT_FALSE(form.oOgon->isEnabled());  // by day

  // A comma, a text that is no number: told, nothing changes, the dialog
  // stays.
  for (const char* typed : {"1,5", "abc"}) {
    form.Text1->clear();
    QTest::keyClicks(form.Text1, QString::fromUtf8(typed));
    form.CommandV->click();
    EXPECT_TRUE(form.isVisible()) << typed;
    EXPECT_EQ(m.station.Labels.L_MDV(1).Caption, Q("1500")) << typed;
  }
  EXPECT_EQ(m.fixture.dialogs.Texts().size(), 2);
  EXPECT_TRUE(m.Journal().isEmpty());

  form.Text1->clear();
  QTest::keyClicks(form.Text1, QStringLiteral("830"));
  // A typed 830 ends up as 800 in the label and in ManualMor, while the journal records 830 as
  // typed.
  form.CommandV->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(m.station.Labels.L_MDV(1).Caption, Q("800"));
  EXPECT_EQ(m.station.CurrentValues.ManualMor, 800);
  EXPECT_EQ(m.Journal().last(), Q("Оператор вручную ввел значение М Д В равное 830м"));

  // Shown again: as it was left, the manual value to start from.
  form.show();
  EXPECT_TRUE(form.Check1->isChecked());
  EXPECT_FALSE(form.CommandQ->isEnabled());
  EXPECT_EQ(form.Text1->text(), Q(" 800"));
  // Escape does what the disabled "Отмена" does: nothing.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
}

TEST(Form4Window, ShowModalKeepsTheDialogHiddenByEnterAndUnloadsItOnClosing) {
  MorStation m;
  Form1 main(m.station);
  m.station.MeterWindowSinks.MeterDialogIndex = 1;
  // ShowModal blocks in its own loop, so this zero-delay timer acts inside it and finds the dialog
  // as a child of main.
  QTimer::singleShot(0, [&main] {
    auto* dialog = main.findChild<Form4*>();
    ASSERT_NE(dialog, nullptr);
    dialog->Check1->click();
    // Slashes are taken as a value: the label shows them and ManualMor becomes ManualNotAvailable.
    dialog->Text1->setText(QStringLiteral("////"));
    dialog->CommandV->click();
  });
  Form4::ShowModal(m.station, main);
  // After Enter, the dialog is hidden but still owned by main, and the next ShowModal reuses it.
  Form4* kept = main.findChild<Form4*>();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(m.station.Labels.L_MDV(1).Caption, Q("////"));
  EXPECT_EQ(m.station.CurrentValues.ManualMor, zv::ManualNotAvailable);

  QTimer::singleShot(0, [kept] {
    EXPECT_FALSE(kept->CommandQ->isEnabled());
    EXPECT_EQ(kept->Text1->text(), Q("////"));
    // Closing through the close box, unlike Enter, removes the dialog from main.
    kept->close();  // the close box
  });
  Form4::ShowModal(m.station, main);
  EXPECT_EQ(main.findChild<Form4*>(), nullptr);
}

TEST(Form7Window, ShowsBothMetersAndEndsTheServiceAtClosing) {
  MorStation m;
  // With the reserve's link down, lind(2) shows the meter as faulty, while both request buttons
  // stay enabled.
  m.station.Meters.MorMeters[MorIndex(1, 2)].LinkOk = false;
  m.station.MeterWindowSinks.MeterDialogIndex = 1;
  {
    Form7 form(m.station, nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), Q("МДВ ВПП 125 (сервис)"));
    EXPECT_EQ(form.FrameOsn->title(), Q("Основной (ФИ-1)"));
    EXPECT_EQ(form.FrameRes->title(), Q("Резервный (ВВ-1)"));
    EXPECT_TRUE(form.Frame1(1)->isVisible());
    EXPECT_FALSE(form.FrameVV(1)->isVisible());
    EXPECT_TRUE(form.FrameVV(2)->isVisible());
    EXPECT_FALSE(form.Frame2(2)->isVisible());
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_TRUE(form.Command2->isEnabled());
    EXPECT_EQ(form.lind(1)->text(), Q("Измеритель исправен"));
    EXPECT_EQ(form.lind(2)->text(), Q("Измеритель неисправен"));
    EXPECT_EQ(m.station.MeterWindowSinks.MorService, &form);

    // What the decoders write.
    form.SetLDiv(4, Q("950"));
    form.SetLbVVsred(2, Q(" 1100"));
    form.SetIndicatorBack(MorIndicator::iPodogrPr1, 2, QColor(192, 0, 0));
    EXPECT_EQ(form.lDiv(4)->text(), Q("950"));
    EXPECT_EQ(form.lbVVsred(2)->text(), Q(" 1100"));
    EXPECT_EQ(form.iPodogrPr1(2)->palette().color(QPalette::Window), QColor(192, 0, 0));
    // "Запрос" of the reserve: asked, counted answering, its values gone.
    form.Command2->click();
    EXPECT_TRUE(form.lbVVsred(2)->text().isEmpty());
    EXPECT_TRUE(m.station.Meters.MorMeters[MorIndex(1, 2)].LinkOk);
    EXPECT_EQ(m.station.Meters.MorMeters[MorIndex(1, 2)].PollCounter, 15);
    form.close();
    EXPECT_EQ(m.station.MeterWindowSinks.MorService, nullptr);
  }
  EXPECT_EQ(m.Journal(), (QStringList{Q("Измерители МДВ ВПП 125 на сервисном обслуживании"),
                                      Q("Сервисное обслуживание измерителя МДВ ВПП 125 закончено ")}));
}

TEST(Form7Window, ASilentPelengShowsInTheOpenServiceWindowInsteadOfBeingLost) {
  MorStation m;
  ASSERT_TRUE(m.OpenPeleng()) << m.fixture.dialogs.Texts().join(u'|').toStdString();
  // Point 0 has the PELENG as main and no reserve, so the reserve frame is disabled and retitled.
  m.station.MeterWindowSinks.MeterDialogIndex = 0;
  Form7 form(m.station, nullptr);
  form.show();
  EXPECT_EQ(form.FrameOsn->title(), Q("Основной (ПЕЛЕНГ)"));
  EXPECT_FALSE(form.Command1->isEnabled());
  EXPECT_FALSE(form.FrameRes->isEnabled());
  EXPECT_EQ(form.FrameRes->title(), Q("Измеритель ОТСУТСТВУЕТ"));

  // A message fills the ПЕЛЕНГ fields.
  m.line->FarWrite(QByteArray(" 0000200001500KM\r1"));
  // The tick polls the meters, and the decoder fills the open window's PELENG fields.
  m.Tick();
  EXPECT_EQ(form.lbBB(1)->text(), Q("1500"));
  EXPECT_EQ(form.lbDB(1)->text(), Q("2000"));
  EXPECT_FALSE(form.lbStat(1)->text().isEmpty());

  // After sixteen silent seconds, the window reports no valid message and empties the fields.
  for (int i = 0; i < 16; ++i) m.Tick();
  EXPECT_EQ(form.lind(1)->text(), Q("Отсутствует или недействительная посылка"));
  EXPECT_TRUE(form.lbBB(1)->text().isEmpty());
  EXPECT_TRUE(form.lbStat(1)->text().isEmpty());
  for (int i = 0; i < 60; ++i) m.Tick();
  // For 60 more seconds the link stays up while the service window is open; after the close, the
  // same 60 seconds drop it.
  EXPECT_TRUE(m.station.Meters.MorMeters[MorIndex(0, 1)].LinkOk);  // not lost while the window shows it
  form.close();
  for (int i = 0; i < 60; ++i) m.Tick();
  EXPECT_FALSE(m.station.Meters.MorMeters[MorIndex(0, 1)].LinkOk);
}

}  // namespace
