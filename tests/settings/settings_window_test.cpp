/*
 * Exercises the settings window and its message dialog through the widgets a user touches. A test
 * finds a control by object name, changes or clicks it, then reads back the outcome: stored
 * settings, style sheet and palette, toast text or recorded launches. The registry, the settings
 * file and running processes are the inputs the window reacts to. The launcher, program folder,
 * palette and style sheet belong to the whole process, so the fixture sets or clears them around
 * each test. The dialog test at the end needs none of this and runs without the fixture.
 */
#include "settings/settings_window.h"

#include "core/settings_store.h"
#include "platform/program_files.h"
#include "platform/registry.h"
#include "settings/custom_message_dialog.h"
#include "settings/settings_appearance.h"
#include "settings/settings_combo_box.h"
#include "settings/preview_host_restart.h"
#include "settings/settings_launcher.h"
#include "settings/update_checker.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/test_environment.h"
#include "tests/views/url_sink.h"
#include "viewer/qwk/style_agent.h"
#include "viewer/qwk/widget_window_agent.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using glimra_test::clickButton;
using glimra_test::FakeHttpReply;
using glimra_test::FakeHttpRequest;
using glimra_test::FakeHttpServer;
using glimra_test::onNextModal;
namespace reg = platform::registry;

namespace {

// Limit for one wait; a condition that already holds costs nothing.
constexpr int kWaitMs = 20000;

// One recorded start, kept instead of running the program.
struct Launch {
    QString program;
    QStringList arguments;
};

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Records the call and reports launchResult_ to the window as the outcome of the start.
        setLauncherForTesting([this](const QString& program, const QStringList& arguments) {
            launches_.append({program, arguments});
            return launchResult_;
        });
        programFolder_ = glimra_test::makeTempDir(QStringLiteral("program"));
        platform::setProgramFolderForTesting(programFolder_);
        // A window recolours the whole application, so the palette left by an earlier test is
        // replaced with a default one.
        QApplication::setPalette(QPalette());
        UpdateChecker::Limits limits;
        // Keeps an update check that gets no answer well within kWaitMs.
        limits.timeoutMs = 2000;
        UpdateChecker::setLimitsForTesting(limits);
    }
    void TearDown() override
    {
        setLauncherForTesting(nullptr);
        platform::setProgramFolderForTesting(QString());
        qunsetenv("GLIMRA_UPDATE_URL");
        // The style sheet sits on the application and would otherwise style the widgets of the
        // next test.
        qApp->setStyleSheet(QString());
    }

    // Searches the whole tree below the window and yields null if the name or the type does not
    // match.
    template <typename T>
    static T* child(QWidget& window, const char* name)
    {
        return window.findChild<T*>(QLatin1String(name));
    }

    // Opens the store anew for each call. QSettings objects on the same file share their data
    // within a process, so values the window has just set are visible. QSettings cannot be copied;
    // returning it relies on the result being built in place.
    static QSettings settings() { return openSettings(); }

    QList<Launch> launches_;
    bool launchResult_ = true;
    QString programFolder_;
};

// The stored values are deliberately ones the controls cannot show as they are, so a window that
// wrote back its corrected values while being built would change the file.
TEST_F(SettingsWindowTest, BuildingWritesNothingAndControlsStoreAndRestyle)
{
    {
        // The inner scope destroys the store, which writes the values out before the file is read
        // below.
        QSettings store = settings();
        store.setValue(QLatin1String(settings_keys::kFontPointSize), 10.5);
        store.setValue(QLatin1String(settings_keys::kLanguageMode), QStringLiteral("xx_YY"));
    }
    // A snapshot of the raw bytes reveals even a rewrite that leaves the values equal but the text
    // different.
    const QByteArray before = [] {
        QFile file(settingsFilePath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    SettingsWindow window;
    window.show();
    EXPECT_EQ(window.size(), QSize(1220, 810));
    // The stored 10.5 is shown as 11, since the box holds whole numbers.
    EXPECT_EQ(child<QSpinBox>(window, "fontSizeSpin")->value(), 11);
    EXPECT_EQ(child<QSpinBox>(window, "fontSizeSpin")->suffix(), QStringLiteral(" pt"));
    // xx_YY is no known language, so the box falls back to following the system.
    EXPECT_EQ(child<SettingsComboBox>(window, "languageCombo")->currentData().toString(), QStringLiteral("system"));
    // The sidebar keeps 174 px at least and grows until every page name fits whole.
    EXPECT_GE(child<QWidget>(window, "settingsSidebar")->width(), 174);
    auto* navigation = child<QListWidget>(window, "settingsNav");
    // The widest row plus the spacing on both sides has to fit the visible area, or names would be
    // cut.
    EXPECT_LE(navigation->sizeHintForColumn(0) + 2 * navigation->spacing(), navigation->viewport()->width());
    // The theme and language boxes keep 180 and 260 px at least and show every
    // name whole in their trigger (weight 600; edges and arrow take 46 px).
    for (const auto& box : {std::make_pair("themeCombo", 180), std::make_pair("languageCombo", 260)}) {
        auto* combo = child<SettingsComboBox>(window, box.first);
        EXPECT_GE(combo->width(), box.second) << box.first;
        QFont bold = QApplication::font();
        // Measured in the trigger's heavier weight; the regular font is narrower and would let a
        // cut name pass.
        bold.setWeight(QFont::DemiBold);
        for (int i = 0; i < combo->list()->count(); ++i)
            EXPECT_LE(QFontMetrics(bold).horizontalAdvance(combo->list()->item(i)->text()) + 46, combo->width())
                << combo->list()->item(i)->text().toStdString();
    }
    EXPECT_FALSE(child<QPushButton>(window, "updateTitleButton")->isVisible());
    QFile file(settingsFilePath());
    file.open(QIODevice::ReadOnly);
    // Taken after showing the window and before the first change to a control, so a difference
    // could come only from building and showing it.
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(launches_.isEmpty());

    // The template: 77 rules of 6788 characters, every placeholder filled.
    EXPECT_EQ(settingsStyleTemplate().size(), 6788);
    EXPECT_EQ(settingsStyleRuleCount(), 77);
    // Placeholders are marked with @, so one left in the applied sheet means a colour or size was
    // not filled in.
    EXPECT_FALSE(qApp->styleSheet().contains(QLatin1Char('@')));

    auto* theme = child<SettingsComboBox>(window, "themeCombo");
    // Selected by the stored value, not by the label, which depends on the language.
    theme->setCurrentIndex(theme->findData(QStringLiteral("dark")));
    EXPECT_EQ(settings().value(QLatin1String(settings_keys::kTheme)).toString(), QStringLiteral("dark"));
    // The first rule carries the window colours, enough to tell which theme filled the template.
    EXPECT_TRUE(window.styleSheet().startsWith(QStringLiteral("QMainWindow, QDialog { background:#1c2128; color:#d4d4d4; }")));
    EXPECT_EQ(window.agent()->windowAttribute(QStringLiteral("dark-mode")).toBool(), true);
    // The palette is separate from the style sheet: it uses 30,30,30 where the sheet uses #1c2128,
    // which is 28,33,40. Both have to follow the theme.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(30, 30, 30));
    theme->setCurrentIndex(theme->findData(QStringLiteral("light")));
    EXPECT_TRUE(window.styleSheet().startsWith(QStringLiteral("QMainWindow, QDialog { background:#f4f6fa; color:#1f2328; }")));
    EXPECT_EQ(window.agent()->windowAttribute(QStringLiteral("dark-mode")).toBool(), false);

    child<QSpinBox>(window, "fontSizeSpin")->setValue(14);
    EXPECT_EQ(settings().value(QLatin1String(settings_keys::kFontPointSize)).toInt(), 14);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 14.0);
    // Buttons grow with the font but keep 34 px at least. A font 14 px high gives 32 and is raised
    // to 34; one 22 px high gives 40.
    const int height = std::max(QFontMetrics(QApplication::font()).height() + 18, 34);
    EXPECT_EQ(child<QPushButton>(window, "checkUpdatesButton")->height(), height);

    // Navigation rows and pages agree.
    child<QListWidget>(window, "settingsNav")->setCurrentRow(1);
    // Rows and pages are matched by index, so both must be added in the same order.
    EXPECT_EQ(child<QStackedWidget>(window, "settingsPages")->currentIndex(), 1);
}

// The window follows the registry while set to follow the system, and must stop as soon as a fixed
// theme is chosen.
TEST_F(SettingsWindowTest, SystemThemeFollowsTheRegistryValueOnlyOnFollowSystem)
{
    const QString personalize = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
    // 1 means light. It is written before the window exists, so the window starts from a known
    // theme.
    reg::setKeyValue(reg::Hive::CurrentUser, personalize, QStringLiteral("AppsUseLightTheme"), reg::REG_DWORD, reg::encodeDword(1));
    SettingsWindow window;
    EXPECT_FALSE(isDarkPalette(QApplication::palette()));
    // A second agent serves as a witness: its signal shows that a registry change has been
    // noticed, even when the window is meant to ignore it.
    QWK::StyleAgent agent;
    QSignalSpy changed(&agent, &QWK::StyleAgent::systemThemeChanged);
    EXPECT_EQ(agent.systemTheme(), QWK::StyleAgent::Unknown);
    reg::setKeyValue(reg::Hive::CurrentUser, personalize, QStringLiteral("AppsUseLightTheme"), reg::REG_DWORD, reg::encodeDword(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !changed.isEmpty(); }, kWaitMs));
    // A wait of its own, because the window may handle the change later than the witness does.
    ASSERT_TRUE(QTest::qWaitFor([] { return isDarkPalette(QApplication::palette()); }, kWaitMs));

    auto* theme = child<SettingsComboBox>(window, "themeCombo");
    theme->setCurrentIndex(theme->findData(QStringLiteral("light")));
    reg::setKeyValue(reg::Hive::CurrentUser, personalize, QStringLiteral("AppsUseLightTheme"), reg::REG_DWORD, reg::encodeDword(1));
    // Waiting between the two writes keeps them apart. Written back to back they could be noticed
    // as one change, and the count would not reach 3.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() >= 2; }, kWaitMs));
    reg::setKeyValue(reg::Hive::CurrentUser, personalize, QStringLiteral("AppsUseLightTheme"), reg::REG_DWORD, reg::encodeDword(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() >= 3; }, kWaitMs));
    // That nothing happens cannot be waited for, so the window gets a little time to react wrongly
    // before the palette is checked.
    QTest::qWait(50);
    EXPECT_FALSE(isDarkPalette(QApplication::palette()));
}

// Choosing a language stores it at once, while the relaunch and the quit follow later from the
// event loop.
TEST_F(SettingsWindowTest, LanguageChoiceStoresRelaunchesAndQuits)
{
    SettingsWindow window;
    auto* language = child<SettingsComboBox>(window, "languageCombo");
    language->setCurrentIndex(language->findData(QStringLiteral("de_DE")));
    EXPECT_EQ(settings().value(QLatin1String(settings_keys::kLanguageMode)).toString(), QStringLiteral("de_DE"));
    QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
    // The launch is recorded only after the event loop has run, so the stored value could be
    // checked before it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !launches_.isEmpty(); }, kWaitMs));
    // The program starts itself again without arguments; the new process learns the language from
    // the settings.
    EXPECT_EQ(launches_.first().program, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(launches_.first().arguments.isEmpty());
    EXPECT_EQ(child<QLabel>(window, "toast")->text(), QStringLiteral("Language setting saved. Restarting settings..."));

    // The first entry follows the system and is stored by removing the key, not by writing a
    // value.
    language->setCurrentIndex(0);
    EXPECT_FALSE(settings().contains(QLatin1String(settings_keys::kLanguageMode)));
    // An unknown code leaves the key absent as well, so no unusable value reaches the file.
    saveLanguageMode(QStringLiteral("xx"));
    EXPECT_FALSE(settings().contains(QLatin1String(settings_keys::kLanguageMode)));
    EXPECT_EQ(languageDisplayName(QStringLiteral("system")), QStringLiteral("Follow System"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("de_DE")), QStringLiteral("Deutsch (Deutschland)"));

    // The quit stays pending and would end the next event loop at once, in
    // whatever test runs next: an application loop takes it, as in the program.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The zero timer queued just above ends this loop even if no earlier quit is left to do so.
    QCoreApplication::exec();
}

TEST_F(SettingsWindowTest, PlainButtonsToastAndMaximize)
{
    SettingsWindow window;
    window.show();
    // Must exist before the click, since it collects the URL that the click opens.
    UrlSink sink;
    child<QPushButton>(window, "openLogFolderButton")->click();
    ASSERT_EQ(sink.opened.size(), 1);
    EXPECT_TRUE(sink.opened.first().toLocalFile().endsWith(QStringLiteral("/Glimra/logs")));
    // Opening the folder has to leave it in place, even if nothing was logged so far.
    EXPECT_TRUE(QDir(sink.opened.first().toLocalFile()).exists());

    child<QPushButton>(window, "openStandalonePreviewButton")->click();
    ASSERT_EQ(launches_.size(), 1);
    // The viewer is a mode of the same launch mechanism, selected by this argument.
    EXPECT_EQ(launches_.first().arguments, QStringList {QStringLiteral("--viewer")});
    auto* toast = child<QLabel>(window, "toast");
    EXPECT_EQ(toast->text(), QStringLiteral("File previewer opened"));
    EXPECT_TRUE(toast->isVisible());
    // A ninth of the height from the top: 810 / 9 = 90. The minimum of 18 takes over below a
    // height of 162.
    EXPECT_EQ(toast->y(), std::max(18, window.height() / 9));
    // Centred, but held at 0 if the toast is wider than the window, so its start stays visible.
    EXPECT_EQ(toast->x(), std::max(0, (window.width() - toast->width()) / 2));

    auto* maximize = child<QPushButton>(window, "maximizeButton");
    maximize->click();
    // The window state changes through the event loop, so it is awaited and not read right after
    // the click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, kWaitMs));
    // The tooltip names what the next click will do, not the present state.
    EXPECT_EQ(maximize->toolTip(), QStringLiteral("Restore"));
    maximize->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized(); }, kWaitMs));
    EXPECT_EQ(maximize->toolTip(), QStringLiteral("Maximize"));
}

// Four processes pose as hosts, and one of them carries a foreign id. The button must end the
// other three, count them by kind and leave the foreign one running.
TEST_F(SettingsWindowTest, RestartPreviewHostEndsOnlyTheHostsOfThisProduct)
{
    // Copies of the shell, named like the hosts, each waiting on its input.
    const QString bin = glimra_test::makeTempDir(QStringLiteral("hosts"));
    QList<QProcess*> sleepers;
    // Copies the shell once per name, so both dllhost processes share one file. The shell blocks
    // in read because QProcess keeps its input open. Arguments after the -c command do not affect
    // that command but do appear in the process's command line, where the id can be found.
    auto start = [&](const QString& name, const QStringList& extra) {
        const QString path = bin + QLatin1Char('/') + name;
        if (!QFile::exists(path))
            QFile::copy(QStringLiteral("/bin/sh"), path);
        auto* process = new QProcess;
        process->start(path, QStringList {QStringLiteral("-c"), QStringLiteral("read line")} + extra);
        EXPECT_TRUE(process->waitForStarted(10000));
        sleepers.append(process);
        return process;
    };
    QProcess* surrogate = start(QStringLiteral("GlimraSurrogate"), {});
    QProcess* host = start(QStringLiteral("GlimraHost"), {});
    // Same program name as the next one; the id on the command line is the sole difference between
    // them.
    QProcess* ours = start(QStringLiteral("dllhost"), {QStringLiteral("/Processid:{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}")});
    QProcess* other = start(QStringLiteral("dllhost"), {QStringLiteral("/Processid:{11111111-2222-3333-4444-555555555555}")});
    // Wait until each one runs its program (not the forking copy of this test).
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Before its exec, a new process still shows this test's executable under /proc, so a
        // search by program would miss it.
        for (QProcess* process : sleepers) {
            const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(process->processId()));
            if (!exe.startsWith(bin))
                return false;
        }
        return true;
    }, kWaitMs));

    // Hosts of tests running beside this one are left alone.
    setPreviewHostFolderForTesting(bin);
    SettingsWindow window;
    child<QPushButton>(window, "restartPreviewHostButton")->click();
    // The processes are ended before the click returns. The GlimraSurrogate copy is the one
    // counted under prevhost.
    EXPECT_EQ(child<QLabel>(window, "toast")->text(), QStringLiteral("Terminated prevhost=1, GlimraHost=1, dllhost=1"));
    // Waiting also collects the ended children, so they do not linger as zombies.
    for (QProcess* process : {surrogate, host, ours})
        EXPECT_TRUE(process->waitForFinished(10000));
    EXPECT_EQ(other->state(), QProcess::Running);
    // Includes the foreign host, which is still running; for those already ended, kill has no
    // effect.
    for (QProcess* process : sleepers) {
        process->kill();
        process->waitForFinished(10000);
        delete process;
    }
    // With nothing left to end, the toast still appears and reports zeros.
    child<QPushButton>(window, "restartPreviewHostButton")->click();
    EXPECT_EQ(child<QLabel>(window, "toast")->text(), QStringLiteral("Terminated prevhost=0, GlimraHost=0, dllhost=0"));
}

// Checks two separate results, the code from exec and the button pressed, then how the message
// area grows with its text.
TEST(CustomMessageDialogTest, ButtonsResultsAndSizes)
{
    struct Case {
        QMessageBox::StandardButtons buttons;
        QString click;
        QMessageBox::StandardButton expected;
        int exec;
    };
    // "No" still gives Accepted: the code tells that a button was pressed, not which, so callers
    // must ask clickedButton. Escape gives Rejected and Cancel, although Cancel is not among the
    // buttons offered.
    const std::vector<Case> cases = {
        {QMessageBox::Ok, QStringLiteral("OK"), QMessageBox::Ok, QDialog::Accepted},
        {QMessageBox::Yes | QMessageBox::No, QStringLiteral("No"), QMessageBox::No, QDialog::Accepted},
        {QMessageBox::Yes | QMessageBox::No, QString(), QMessageBox::Cancel, QDialog::Rejected},
        {QMessageBox::Help, QString(), QMessageBox::Cancel, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        CustomMessageDialog dialog(nullptr, QStringLiteral("Title"), QStringLiteral("<b>one line</b>"), QMessageBox::Critical,
                                   c.buttons);
        // Registered before exec, which blocks until this handler closes the dialog.
        onNextModal([&c](QWidget* shown) {
            if (c.click.isEmpty())
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                clickButton(shown, c.click);
        });
        EXPECT_EQ(dialog.exec(), c.exec);
        EXPECT_EQ(dialog.clickedButton(), c.expected);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("dialogMessage"))->text(), QStringLiteral("<b>one line</b>"));
        // A critical message shows the info icon; the warning dialog further down has one of its
        // own.
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("dialogIcon"))->property("svgIconName").toString(), QStringLiteral("info"));
        EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("dialogMessageScroll"))->height(), 60);
    }
    // 4000 characters, each replaced by five, make 20000: far more than fits on a screen.
    CustomMessageDialog tall(nullptr, QStringLiteral("T"), QString(4000, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word ")),
                             QMessageBox::Warning, QMessageBox::Ok);
    const int available = tall.screen()->availableGeometry().height();
    // The message area stops 220 px short of the usable screen height but keeps 120 at least: 1080
    // gives 860, while 300 would give 80 and is raised to 120.
    EXPECT_EQ(tall.findChild<QWidget*>(QStringLiteral("dialogMessageScroll"))->height(), std::max(available - 220, 120));
    EXPECT_EQ(tall.findChild<QLabel*>(QStringLiteral("dialogIcon"))->property("svgIconName").toString(), QStringLiteral("warning"));
    // Long text makes the dialog taller, not wider.
    EXPECT_EQ(tall.width(), 520);
}

} // namespace
