// The program as a user's shell starts it.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Whether the process ignores `signal`, from its SigIgn mask in /proc (bit n - 1 for signal n).
bool Ignores(qint64 pid, int signal) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

} // namespace

// A shell after `ulimit -f` starts the program with the file-size signal at its default, which
// would end the program at the limit with its unsaved work; the program ignores it from its
// start, so that a save past the limit fails with its message instead.
TEST(Program, IgnoresTheFileSizeSignalFromItsStart) {
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The user's recent-files list stays out of the run.
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path());
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([] { varnok::test::LimitFileSizeWithDefaultSignal(1 << 20); });
    program.start(VARNOK_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const qint64 pid = program.processId();
    bool ignored = false;
    // The program sets it before its window exists; the time allows a slow machine to get there.
    for (QDeadlineTimer deadline(20000); !ignored && !deadline.hasExpired(); QThread::msleep(20)) {
        ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
        ignored = Ignores(pid, SIGXFSZ);
    }
    program.kill();
    program.waitForFinished(10000);
    EXPECT_TRUE(ignored);
}
