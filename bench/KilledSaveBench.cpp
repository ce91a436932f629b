#include "bench/ChildProcess.h"
#include "bench/Limits.h"
#include "bench/ProcessUsage.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/wait.h>

namespace Bench {
namespace {

constexpr int Kills = 200;
constexpr char SettingsFile[] = "user_config.json";

/// Too long for one buffered write or one disk block.
Engine::Json LongSettings() {
    Engine::Json settings{{"current-connection-method", "wifi"}, {"NominalLocaleType", -1}};
    for (int key = 0; key < 200; ++key)
        settings["key-" + std::to_string(key)] = std::string(100, 'x');
    return settings;
}

QSet<QString> Leftovers(const QDir& folder) {
    const QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    return QSet<QString>(names.begin(), names.end()).subtract({SettingsFile, "preferences.json"});
}

/// Stops the saver at random moments until it has a file of `folder` open and `isDue` holds, and kills it there.
void KillInsideSave(ChildProcess& saver, const QDir& folder, const std::function<bool()>& isDue) {
    const auto process = static_cast<pid_t>(saver.processId());
    for (int tries = 0; tries < 100'000; ++tries) {
        QThread::usleep(QRandomGenerator::global()->bounded(2000U));
        siginfo_t stop{};
        if (kill(process, SIGSTOP) != 0 || waitid(P_PID, process, &stop, WSTOPPED) != 0)
            break;
        if (!OpenHandles(process).filter(folder.canonicalPath() + '/').isEmpty() && isDue())
            return saver.Kill();
        kill(process, SIGCONT);
    }
    throw Engine::Error("The saver was never caught in a save.");
}

/// Runs a saver until it is killed, and returns the number of the last save that it finished.
int RunAndKill(const QDir& folder, bool leavingAFile) {
    const QSet<QString> earlier = Leftovers(folder);
    ChildProcess saver("quorvel-saver", {folder.path()});
    const QByteArray firstSaves = saver.ReadUntil("\n");
    KillInsideSave(saver, folder, [&] { return !leavingAFile || !earlier.contains(Leftovers(folder)); });
    return (firstSaves + saver.readAll()).trimmed().split('\n').last().toInt();
}

/// The number of the save that the file holds; none when it is damaged.
std::optional<int> StoredSave(const QDir& folder, const Engine::Json& settings) {
    auto stored = Engine::ParseJsonObject(Engine::ReadFile(folder.filePath(SettingsFile)).value_or(QByteArray()));
    if (!stored)
        return std::nullopt;
    const int number = stored->value("save-number", 0);
    stored->erase("save-number");
    return *stored == settings ? std::optional(number) : std::nullopt;
}

void KillWhileSaving(Limits& limits) {
    const QTemporaryDir temporary;
    const QDir folder(temporary.path());
    const Engine::Json settings = LongSettings();
    Engine::WritePrivateFile(folder.filePath(SettingsFile), Engine::ToIndentedText(settings).toUtf8());

    int damaged = 0;
    int pastRename = 0;
    int withLeftover = 0;
    qsizetype mostLeftovers = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        // The new file has a name of its own for so short a time that chance alone would hardly hit it.
        const int finished = RunAndKill(folder, kill % 40 == 0);
        const auto stored = StoredSave(folder, settings);
        damaged += stored != finished && stored != finished + 1;
        pastRename += stored == finished + 1;
        const qsizetype leftovers = Leftovers(folder).size();
        withLeftover += leftovers > 0;
        mostLeftovers = std::max(mostLeftovers, leftovers);
    }
    limits.Note("kills", Kills);
    limits.Note("after_rename", pastRename);
    limits.Note("left_a_file", withLeftover);
    limits.AtMost("damaged", damaged, 0);
    // The last kill's, which the next start removes.
    limits.AtMost("most_leftovers", static_cast<double>(mostLeftovers), 1);
}

/// After each kill the file must hold the whole of the last finished save, or of the one that was under way.
void KilledSaves(benchmark::State& state) {
    Limits::Check(state, KillWhileSaving);
}
BENCHMARK(KilledSaves)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace Bench
