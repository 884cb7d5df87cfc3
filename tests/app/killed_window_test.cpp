// The real program, killed: it leaves nothing in the temporary folder (the colour dialog's custom
// colours are kept in its configuration folder, not in a run-only folder there).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

class KilledWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void aKilledWindowLeavesNoFolderBehind() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const char* name : {"tmp", "home", "config", "runtime"}) QVERIFY(QDir(root.path()).mkdir(name));
    QVERIFY(QFile::setPermissions(root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString palette = root.filePath(QStringLiteral("theme.pal"));
    QFile file(palette);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("JASC-PAL\r\n0100\r\n1\r\n1 2 3\r\n");
    file.close();

    // The program has started its window once it has read the palette file it was given: the
    // window reads it after main() has set everything up.
    const int watch = inotify_init1(IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(palette).constData(), IN_CLOSE_NOWRITE) >= 0);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), root.filePath("tmp"));
    environment.insert(QStringLiteral("HOME"), root.filePath("home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath("config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath("runtime"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SWATCHCRAFT_PROGRAM), {palette});
    QVERIFY(program.waitForStarted());
    pollfd wait{watch, POLLIN, 0};
    const bool read = ::poll(&wait, 1, 60000) == 1;
    ::close(watch);
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished());
    QVERIFY2(read, "the program never read the palette file it was given");

    QCOMPARE(QDir(root.filePath("tmp")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
  }
};

QTEST_MAIN(KilledWindowTest)
#include "killed_window_test.moc"
