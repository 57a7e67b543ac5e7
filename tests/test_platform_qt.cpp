/*
 * Checks the Qt side of the platform layer, service by service, and last the whole set that
 * QtPlatform installs. Each slot drives its service through public calls, real key events or real
 * dialogs, and compares what came back with expected values. Timers, frames and dialogs answer
 * later, from the event loop, so those slots wait with the QTRY macros or openDialog before they
 * compare. The store slots work in temporary directories and share no file. The umask,
 * GeneralSettings::scaleFactor and ZUK_STORE_DIR belong to the whole process, so a slot that
 * changes one also puts it back or clears it.
 */
#include "Main.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtAppLifecycle.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDeviceInfo.h"
#include "platform/qt/QtKeyValueStore.h"
#include "platform/qt/QtNativeDialogs.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtUrlOpener.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <sys/stat.h>

// The desktop's own services: the plain store on disk, Qt's timers, the lifecycle's reading of
// application states and keys, the dialogs with their answers and their look over the app's
// window, and what a desktop reports about itself.
namespace {
// Stands for the rest of the app behind the lifecycle: a key press that the lifecycle takes leaves
// the count alone, one that it lets pass raises it.
class KeyCounter : public QWidget {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keys;
        // Left unaccepted on purpose, so that an accepted press can only be the lifecycle's doing
        // and not this widget's.
        event->ignore();
    }
};
}  // namespace

// QTest runs the slots in the order they are declared, in one process with one application object.
// A slot ending in _data fills a table, and the slot of the same name without the ending runs once
// for each row of it.
class TestPlatformQt : public QObject {
    Q_OBJECT
private slots:
    void plainStoreWritesThrough();
    void plainStoreFollowsTheEnvironment();
    void plainStoreRefusesThePassword();
    void plainStoreIsItsOwnersAlone_data();
    void plainStoreIsItsOwnersAlone();
    void clockTimersFireInOrder();
    void clockFramesStopWithTheirListeners();
    void backKeyIsAlwaysTaken_data();
    void backKeyIsAlwaysTaken();
    void otherKeysPassThrough();
    void activeStateChanges_data();
    void activeStateChanges();
    void onlyTheAppsLinksOpen_data();
    void onlyTheAppsLinksOpen();
    void dialogsAnswerWithTheChosenLabel();
    void dialogPickerAndNumberEntry();
    void dialogsInTheAppsFaceAndScale_data();
    void dialogsInTheAppsFaceAndScale();
    void desktopReportsADesktop();
};

void TestPlatformQt::plainStoreWritesThrough()
{
    QTemporaryDir dir;
    {
        // This store lives in its own block, so it is destroyed before the reopened one below
        // reads the directory again.
        QtKeyValueStore store(dir.path());
        // A key that was never written reads as nullopt, which differs from a stored empty text;
        // the empty value written further down must come back as "".
        QCOMPARE(store.value("user_object_id"), std::nullopt);
        store.setValue("user_object_id", "12345678901");
        // Letters outside ASCII must come back unchanged from the file.
        store.setValue("note", "Çağrı Şimşek");
        QCOMPARE(QFileInfo(store.fileName()).fileName(), QString("com.quenlad.zuk.ini"));
        // Read back by another store at once, as after a crash: nothing waited for a later flush.
        QtKeyValueStore other(dir.path());
        QCOMPARE(other.value("user_object_id"), std::optional<QString>("12345678901"));
        // Written after the other store has read "12345678901", so the reopened store must find
        // "0": the last value wins over an earlier one under the same key.
        store.setValue("user_object_id", "0");
    }
    QtKeyValueStore reopened(dir.path());
    QCOMPARE(reopened.value("user_object_id"), std::optional<QString>("0"));
    QCOMPARE(reopened.value("note"), std::optional<QString>("Çağrı Şimşek"));
    reopened.setValue("user_object_id", "");
    QCOMPARE(QtKeyValueStore(dir.path()).value("user_object_id"), std::optional<QString>(""));

    // The same value again is not written again; another one is. A write replaces the file, so
    // the file held open here loses its name at the first write.
    QFile held(reopened.fileName());
    // The open descriptor keeps the old file alive after its name has gone to a new one, which is
    // what makes the replacement visible.
    QVERIFY(held.open(QIODevice::ReadOnly));
    const auto replaced = [&] {
        // fstat asks about the open file and not about the name. Its link count is 1 while the
        // directory still points to it and 0 once another file has taken its place; a failed fstat
        // counts as not replaced.
        struct stat st {};
        return ::fstat(held.handle(), &st) == 0 && st.st_nlink == 0;
    };
    // Both values equal what the file already holds, so neither call may write. Only the changed
    // note further down may cost the held file its name.
    reopened.setValue("user_object_id", "");
    reopened.setValue("note", "Çağrı Şimşek");
    QVERIFY(!replaced());
    reopened.setValue("note", "Ayşe");
    QVERIFY(replaced());
    QCOMPARE(QtKeyValueStore(dir.path()).value("note"), std::optional<QString>("Ayşe"));
}

void TestPlatformQt::plainStoreFollowsTheEnvironment()
{
    QTemporaryDir dir;
    const QByteArray before = qgetenv("ZUK_STORE_DIR");
    // Set before the store is built, since the constructor without a directory is the one that
    // follows the variable.
    qputenv("ZUK_STORE_DIR", dir.path().toUtf8());
    QtKeyValueStore store;
    store.setValue("user_object_id", "42");
    // The variable is put back before the checks: the store must keep naming the directory it was
    // built with, whatever the environment says later.
    qputenv("ZUK_STORE_DIR", before);
    QCOMPARE(QFileInfo(store.fileName()).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    QVERIFY(QFile::exists(dir.filePath("com.quenlad.zuk.ini")));
}

void TestPlatformQt::plainStoreRefusesThePassword()
{
    QTemporaryDir dir;
    QtKeyValueStore store(dir.path());
    // An accepted key comes first so that the file exists; otherwise it could not be opened for
    // the search below.
    store.setValue("user_object_id", "1");
    // Must stand before the call that warns. It also makes the warning compulsory, as QTest fails
    // a slot whose expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused to keep user_pass"));
    store.setValue("user_pass", "gizli-parola");
    QCOMPARE(store.value("user_pass"), std::nullopt);
    // Asking the store is not enough, because it could hide a value that it had still written. The
    // raw bytes on disk are searched as well.
    QFile file(store.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("gizli-parola"));
}

void TestPlatformQt::plainStoreIsItsOwnersAlone_data()
{
    QTest::addColumn<int>("before");   // the mode of the file found at the start; -1: none
    QTest::newRow("a new file") << -1;
    QTest::newRow("a file readable by all") << 0644;
    QTest::newRow("a file writable by all") << 0666;
}

void TestPlatformQt::plainStoreIsItsOwnersAlone()
{
    QFETCH(int, before);
    QTemporaryDir dir;
    // Spelled out here because the old file has to exist before any store does. It must be the
    // name the store itself uses, or the prepared file would never be found.
    const QString path = dir.filePath("com.quenlad.zuk.ini");
    // Looks the file up by name each time, since a write puts a new file under that name. The mask
    // 07777 drops the file type and keeps the permission bits, so the result compares directly
    // with 0600; -1 means there is no file.
    const auto mode = [&path] {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    // The umask of a usual session, which would leave a new file readable by all.
    const mode_t umaskBefore = ::umask(022);
    // A failed check returns from the slot at once, so the umask is restored by a guard and not by
    // a last line that might be skipped.
    const auto restore = qScopeGuard([umaskBefore] { ::umask(umaskBefore); });
    if (before >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Real content, so that narrowing the permissions is also shown to keep the values.
        // QSettings puts keys without a group under [General].
        file.write("[General]\nuser_object_id=10000000146\n");
        file.close();
        // The mode is set separately because the umask takes part in creating a file: 0666 under
        // 022 would come out as 0644, and the two rows would test the same thing.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
    }

    QtKeyValueStore store(dir.path());
    // Opening alone must narrow a file that was found, before anything is written. With no file at
    // the start there is nothing to measure until the first write.
    if (before >= 0) {
        QCOMPARE(mode(), 0600);
        QCOMPARE(store.value("user_object_id"), std::optional<QString>("10000000146"));
    }
    store.setValue("user_object_id", "12345678901");
    QCOMPARE(mode(), 0600);
    store.setValue("note", "Ayşe");   // the file replaced again
    QCOMPARE(mode(), 0600);
    QCOMPARE(QtKeyValueStore(dir.path()).value("user_object_id"), std::optional<QString>("12345678901"));
}

void TestPlatformQt::clockTimersFireInOrder()
{
    QtClock clock;
    QStringList fired;
    const qint64 start = clock.nowMs();
    // Started in another order than their delays (60, 10, 30, 0), so the order of firing can only
    // come from the delays.
    clock.startTimer(60, [&] { fired << "late"; });
    clock.startTimer(10, [&] { fired << "early"; });
    const int cancelled = clock.startTimer(30, [&] { fired << "cancelled"; });
    clock.startTimer(0, [&] { fired << "now"; });
    // Even the timer of 0 ms waits for the event loop; no callback runs inside startTimer.
    QVERIFY(fired.isEmpty());
    clock.cancelTimer(cancelled);
    // The cancelled timer would have stood between "early" and "late", at 30 ms.
    QTRY_COMPARE(fired, (QStringList{"now", "early", "late"}));
    QVERIFY(clock.nowMs() - start >= 60);
    // Long enough for a timer that wrongly repeats to fire again: the count must stay at three.
    QTest::qWait(50);
    QCOMPARE(fired.size(), 3);
}

void TestPlatformQt::clockFramesStopWithTheirListeners()
{
    QtClock clock;
    int frames = 0, other = 0;
    // Declared before the listener, which captures it by reference and reads it at its third
    // frame, when the assignment below is long done.
    int id = 0;
    id = clock.addFrameListener([&] {
        // The listener removes itself from inside its own call, so the clock has to bear a change
        // to its listeners while it is calling them.
        if (++frames == 3)
            clock.removeFrameListener(id);
    });
    const int second = clock.addFrameListener([&] { ++other; });
    QTRY_COMPARE(frames, 3);
    // Five is past the third frame, so the second listener is seen to go on after the first has
    // left.
    QTRY_VERIFY(other >= 5);
    clock.removeFrameListener(second);
    const int seen = other;
    // Room for several more frames; with both listeners removed, neither count may move.
    QTest::qWait(80);
    QCOMPARE(frames, 3);
    QCOMPARE(other, seen);
}

void TestPlatformQt::backKeyIsAlwaysTaken_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("back") << int(Qt::Key_Back);
    QTest::newRow("escape on the desktop") << int(Qt::Key_Escape);
}

void TestPlatformQt::backKeyIsAlwaysTaken()
{
    QFETCH(int, key);
    QtAppLifecycle lifecycle;
    int backs = 0;
    // The three handlers are, in order, for deactivation, activation and the back key; only the
    // last is of interest here.
    lifecycle.setHandlers({{}, {}, [&] { ++backs; }});
    KeyCounter widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The native window exists only once the widget is shown. The events are sent to it and not to
    // the widget, so that they take the way a real key takes and the lifecycle can come first.
    QWindow* window = widget.windowHandle();

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // A key event is born accepted. Clearing that first makes the later check prove that the
    // lifecycle accepted it.
    press.ignore();
    QCoreApplication::sendEvent(window, &press);
    QVERIFY2(press.isAccepted(), "an unaccepted back key closes the app on Android");
    // The last argument marks an automatic repeat of a key held down. It is swallowed too but does
    // not count as another step back.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(window, &repeat);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    release.ignore();
    QCoreApplication::sendEvent(window, &release);
    QVERIFY(release.isAccepted());
    // Press, repeat and release together make one step back, and none of them reaches the widget.
    QCOMPARE(backs, 1);
    QCOMPARE(widget.keys, 0);
}

void TestPlatformQt::otherKeysPassThrough()
{
    QtAppLifecycle lifecycle;
    int backs = 0;
    lifecycle.setHandlers({{}, {}, [&] { ++backs; }});
    KeyCounter widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // A key sent to a window goes on to its focus widget, so the counter needs the focus to see
    // the letter.
    widget.activateWindow();
    widget.setFocus();
    QTest::keyClick(widget.windowHandle(), Qt::Key_A);
    QCOMPARE(backs, 0);
    QCOMPARE(widget.keys, 1);
}

void TestPlatformQt::activeStateChanges_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QStringList>("events");
    const int active = Qt::ApplicationActive, inactive = Qt::ApplicationInactive,
              suspended = Qt::ApplicationSuspended, hidden = Qt::ApplicationHidden;
    // The lifecycle starts as inactive, so the first activation ends no absence and reports
    // nothing.
    QTest::newRow("start is no return") << QList<int>{inactive, active} << QStringList{};
    QTest::newRow("away and back") << QList<int>{active, inactive, active}
                                   << QStringList{"deactivated", "activated"};
    // Traced: inactive reports "deactivated", suspended adds nothing because the app is already
    // away, and active reports "activated".
    QTest::newRow("through suspended") << QList<int>{active, inactive, suspended, active}
                                       << QStringList{"deactivated", "activated"};
    QTest::newRow("inactive and suspended are one absence")
        << QList<int>{active, inactive, suspended, inactive, hidden} << QStringList{"deactivated"};
    // Here active goes straight to suspended or hidden; each of these counts as leaving even
    // without inactive in between.
    QTest::newRow("twice") << QList<int>{active, suspended, active, hidden, active}
                           << QStringList{"deactivated", "activated", "deactivated", "activated"};
    QTest::newRow("repeated state") << QList<int>{active, active, inactive, inactive}
                                    << QStringList{"deactivated"};
}

void TestPlatformQt::activeStateChanges()
{
    QFETCH(QList<int>, states);
    QFETCH(QStringList, events);
    QtAppLifecycle lifecycle(Qt::ApplicationInactive);   // as at the start of a run
    QStringList seen;
    lifecycle.setHandlers({[&] { seen << "deactivated"; }, [&] { seen << "activated"; }, {}});
    // The states are handed in directly, so the sequence does not depend on what the desktop does
    // with real windows.
    for (int state : states)
        lifecycle.applicationStateChanged(Qt::ApplicationState(state));
    QCOMPARE(seen, events);
}

void TestPlatformQt::onlyTheAppsLinksOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("document") << "https://zuk.example/belgeler/yonetmelik.pdf" << true;
    QTest::newRow("web page") << "http://www.example.com/" << true;
    QTest::newRow("video") << "https://video.example/watch?v=a1b2" << true;
    // A phone number or mail address has no host; the need for one falls on web links alone, as
    // the "no host" row shows.
    QTest::newRow("phone") << "tel:02125551234" << true;
    QTest::newRow("mail") << "mailto:veskar@zuk.example" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("other scheme") << "smb://host/share" << false;
    // The third slash ends an empty host, so the right scheme is not enough by itself.
    QTest::newRow("no host") << "http:///belge.pdf" << false;
    QTest::newRow("relative") << "belge.pdf" << false;
}

void TestPlatformQt::onlyTheAppsLinksOpen()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    QCOMPARE(QtUrlOpener::isOpenable(QUrl(link)), opens);
}

namespace {
// Dialogs open from the event loop, so this polls for up to five seconds for a visible modal
// dialog of the wanted type. A modal widget of another type casts to null, and the callers check
// the result before they use it.
template <typename Dialog>
Dialog* openDialog()
{
    Dialog* found = nullptr;
    (void)QTest::qWaitFor([&] {
        found = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        return found && found->isVisible();
    }, 5000);
    return found;
}

// Finds a button by its exact text, because the label is also what the dialog answers with. Null
// when no button carries it.
QPushButton* buttonLabelled(QWidget* dialog, const QString& label)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == label)
            return button;
    return nullptr;
}
}  // namespace

void TestPlatformQt::dialogsAnswerWithTheChosenLabel()
{
    QtNativeDialogs dialogs;
    QStringList answers;
    dialogs.confirm("Çıkış", "Uygulamadan çıkmak istiyor musunuz?", "Evet", "Hayır",
                    [&](const QString& label) { answers << label; });
    QVERIFY2(answers.isEmpty(), "the dialog must not block or answer inside the call");
    auto* box = openDialog<QMessageBox>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Çıkış"));
    QCOMPARE(box->text(), QString("Uygulamadan çıkmak istiyor musunuz?"));
    QPushButton* yes = buttonLabelled(box, "Evet");
    QVERIFY(yes && buttonLabelled(box, "Hayır"));
    yes->click();
    QTRY_COMPARE(answers, QStringList{"Evet"});

    // Escape stands for the last button, and the back key's handling leaves it to the dialog.
    QtAppLifecycle lifecycle;
    // Must stay 0: while a dialog is open its Escape belongs to the dialog, though the same key is
    // taken by the lifecycle when an ordinary window has it.
    int backs = 0;
    lifecycle.setHandlers({{}, {}, [&] { ++backs; }});
    dialogs.confirm("Uyarı", "Emin misiniz?", "Evet", "Hayır", [&](const QString& label) { answers << label; });
    box = openDialog<QMessageBox>();
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_COMPARE(answers, (QStringList{"Evet", "Hayır"}));
    QCOMPARE(backs, 0);

    dialogs.alert("Bağlantı Sağlanamadı!", "Lütfen daha sonra tekrar deneyiniz.", "Tamam",
                  [&](const QString& label) { answers << label; });
    box = openDialog<QMessageBox>();
    QVERIFY(box);
    buttonLabelled(box, "Tamam")->click();
    QTRY_COMPARE(answers.size(), 3);
    QCOMPARE(answers.last(), QString("Tamam"));
}

void TestPlatformQt::dialogPickerAndNumberEntry()
{
    QtNativeDialogs dialogs;
    QList<int> picked;
    // The number 1 is the index chosen at the start, so the picker opens on "cm". The answer is an
    // index as well: "m" comes back as 2.
    dialogs.pick("Birim", {"mm", "cm", "m"}, 1, "Seç", "Vazgeç", [&](int index) { picked << index; });
    auto* picker = openDialog<QInputDialog>();
    QVERIFY(picker);
    QCOMPARE(picker->textValue(), QString("cm"));
    QCOMPARE(picker->okButtonText(), QString("Seç"));
    QCOMPARE(picker->cancelButtonText(), QString("Vazgeç"));
    picker->setTextValue("m");
    picker->accept();
    QTRY_COMPARE(picked, QList<int>{2});

    dialogs.pick("Birim", {"mm", "cm"}, 0, "Seç", "Vazgeç", [&](int index) { picked << index; });
    picker = openDialog<QInputDialog>();
    QVERIFY(picker);
    // Turning the picker down answers -1, which can never be a row.
    picker->reject();
    QTRY_COMPARE(picked, (QList<int>{2, -1}));

    // Closed by the app: gone, and nobody is told.
    dialogs.pick("Birim", {"mm", "cm"}, 0, "Seç", "Vazgeç", [&](int index) { picked << index; });
    // Closing may delete the dialog, and a plain pointer would then dangle. QPointer turns null
    // instead, so the check below accepts a dialog that is either deleted or hidden.
    QPointer<QInputDialog> closing = openDialog<QInputDialog>();
    QVERIFY(closing);
    dialogs.closePicker();
    QTRY_VERIFY(!closing || !closing->isVisible());
    // Time for a late answer to arrive; the list must still hold just 2 and -1.
    QTest::qWait(20);
    QCOMPARE(picked.size(), 2);

    QList<QPair<bool, QString>> entered;
    dialogs.numberEntry("Değer", "Bir sayı giriniz", "Tamam", "Vazgeç", "5", 3,
                        [&](bool ok, const QString& text) { entered.append({ok, text}); });
    auto* entry = openDialog<QInputDialog>();
    QVERIFY(entry);
    QCOMPARE(entry->okButtonText(), QString("Tamam"));
    QCOMPARE(entry->cancelButtonText(), QString("Vazgeç"));
    QCOMPARE(entry->textValue(), QString("5"));
    // Typed: digits only, three at most.
    auto* edit = entry->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->clear();
    // Traced: the minus, the letter, the point and the comma are dropped; 1, 2 and 5 fill the
    // three places, and 6 and 7 find no room.
    QTest::keyClicks(edit, "-1a2.5,67");
    QCOMPARE(entry->textValue(), QString("125"));
    entry->accept();
    QTRY_COMPARE(entered, (QList<QPair<bool, QString>>{{true, "125"}}));
}

void TestPlatformQt::dialogsInTheAppsFaceAndScale_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

// Over the app's window every dialog is set in the embedded face at the app's body size, as wide
// as the window less 40 design pixels at either side and centred on it; a picker's rows are as
// tall as the app's own picker's, five of them in view. The buttons keep their roles.
void TestPlatformQt::dialogsInTheAppsFaceAndScale()
{
    QFETCH(QSize, screen);
    Stage stage(screen);
    stage.show();
    const double before = GeneralSettings::scaleFactor;
    GeneralSettings::scaleFactor = Main::scaleFor(screen);
    const qreal s = GeneralSettings::scaleFactor;
    const int body = qRound(28 * s);
    // The 80 is twice the margin of 40. At a scale of 1, a window 640 wide would give a dialog 560
    // wide.
    const int width = qRound(screen.width() - 80 * s);
    QWidget* window = stage.view();
    const auto inTheFace = [body](const QWidget* widget) {
        return widget->font().family() == FontSettings::regularFont && widget->font().pixelSize() == body;
    };
    // Centred over the window, as far as the screen lets it (the test's screen is smaller than the
    // larger window), within the window frame's few pixels that the desktop's own placement adds.
    const auto centredOverTheWindow = [window](const QWidget* dialog) {
        // Works out where the frame should stand and compares. The frame is centred on the window
        // and then pushed back into the usable screen. The + 1 is there because QRect::right() is
        // the last pixel inside: in a room of 0 to 799, a frame 560 wide may start at 240 at most.
        // A frame larger than the room starts at the room's left or top edge.
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(window->mapToGlobal(window->rect().center()));
        const QRect room = window->screen()->availableGeometry();
        const int left = qMax(room.left(), qMin(frame.left(), room.right() + 1 - frame.width()));
        const int top = qMax(room.top(), qMin(frame.top(), room.bottom() + 1 - frame.height()));
        return qAbs(dialog->frameGeometry().left() - left) <= 2 && qAbs(dialog->frameGeometry().top() - top) <= 2;
    };
    QtNativeDialogs dialogs;

    QStringList answers;
    dialogs.confirm("Uyarı",
                    "Profil bilgilerinizin güncel olmadığını düşünüyorsanız, bize güncelleme isteği gönderebilirsiniz.",
                    "Güncelleme İsteği Gönder", "Vazgeç", [&](const QString& label) { answers << label; });
    auto* box = openDialog<QMessageBox>();
    QVERIFY(box);
    // The object name that QMessageBox itself gives its text label, which tells it from any other
    // label in the box.
    auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(text);
    QVERIFY(inTheFace(text));
    QTRY_COMPARE(box->width(), width);
    QVERIFY(centredOverTheWindow(box));
    // The message wraps inside the box and is shown whole.
    QVERIFY(text->wordWrap());
    QVERIFY(text->geometry().right() < box->width());
    // heightForWidth is the height the wrapped text needs at the present width; a lower label
    // would cut off its last lines.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 2);
    for (const QPushButton* button : buttons) {
        QVERIFY(inTheFace(button));
        QVERIFY(button->geometry().right() < box->width());
    }
    // The first label answers Enter and the last one Escape, whatever the look of the buttons.
    QCOMPARE(box->defaultButton()->text(), QString("Güncelleme İsteği Gönder"));
    QCOMPARE(box->escapeButton()->text(), QString("Vazgeç"));
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_COMPARE(answers, QStringList{"Vazgeç"});

    QList<int> picked;
    // Seven rows, more than the five in view, so the height of the list is really put to the
    // limit.
    dialogs.pick("Sınıf", {"1-A", "1-B", "2-A", "2-B", "3-A", "3-B", "4-A"}, 2, "Tamam", "Vazgeç",
                 [&](int index) { picked << index; });
    auto* picker = openDialog<QInputDialog>();
    QVERIFY(picker);
    // QInputDialog shows its items in a combo box unless it is told to use a list, so finding a
    // visible list view is itself a check.
    auto* list = picker->findChild<QListView*>();
    QVERIFY(list && list->isVisible());
    QVERIFY(inTheFace(list));
    QCOMPARE(picker->width(), width);
    QVERIFY(centredOverTheWindow(picker));
    const int row = qRound(100 * s);
    for (int i = 0; i < list->model()->rowCount(); ++i)
        QCOMPARE(list->visualRect(list->model()->index(i, 0)).height(), row);
    // Five whole rows must fit and a sixth must not.
    QVERIFY(list->viewport()->height() >= 5 * row);
    QVERIFY(list->viewport()->height() < 6 * row);
    for (const QPushButton* button : picker->findChildren<QPushButton*>())
        QVERIFY(inTheFace(button));
    QCOMPARE(picker->textValue(), QString("2-A"));
    picker->accept();
    QTRY_COMPARE(picked, QList<int>{2});

    // No handler is given here, so turning the dialog down must work with nobody to tell.
    dialogs.numberEntry("Değer", "Bir sayı giriniz", "Tamam", "Vazgeç", "5", 3, {});
    auto* entry = openDialog<QInputDialog>();
    QVERIFY(entry);
    QCOMPARE(entry->width(), width);
    auto* edit = entry->findChild<QLineEdit*>();
    QVERIFY(edit && inTheFace(edit));
    entry->reject();
    // The dialog must be gone before the stage is destroyed and before another slot looks for an
    // active modal widget.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    GeneralSettings::scaleFactor = before;
}

void TestPlatformQt::desktopReportsADesktop()
{
    QTemporaryDir dir;
    // Set before the installation, which builds the store: the test then writes nowhere but in its
    // own directory.
    qputenv("ZUK_STORE_DIR", dir.path().toUtf8());
    QCoreApplication::setApplicationVersion("3.2.1");
    QtPlatform::install(QSize(720, 1280));
    const Platform& p = Platform::current();
    // Every service is present even where the desktop cannot do the job. Those answer false to
    // supported(), so callers ask that and need not test for null.
    QVERIFY(p.http && p.store && p.protectedStore && p.clock && p.device && p.dialogs && p.analytics && p.push
            && p.share && p.rating && p.urls && p.lifecycle);
    QVERIFY(!p.device->platformText().contains("iOS"));
    QVERIFY(!p.device->platformText().contains("Android"));
    QCOMPARE(p.device->screenSize(), QSize(720, 1280));
    QCOMPARE(p.device->uniqueId(), QString());
    QCOMPARE(p.device->uniqueIdPlatform(), QString());
    QCOMPARE(p.device->appVersion(), QString("3.2.1"));
    QVERIFY(!p.push->supported());
    QVERIFY(!p.share->supported());
    QVERIFY(!p.rating->supported());
    QVERIFY(!p.analytics->supported());
    QVERIFY(p.dialogs->available());

    // Installing again replaces the whole set.
    QtPlatform::install(QSize(640, 1136));
    // The current set is asked for again instead of going through p, which was taken before the
    // second installation.
    QCOMPARE(Platform::current().device->screenSize(), QSize(640, 1136));
    qunsetenv("ZUK_STORE_DIR");
}

// Supplies main with a QApplication, which widgets and dialogs need. The .moc include after it is
// required because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestPlatformQt)
#include "test_platform_qt.moc"
