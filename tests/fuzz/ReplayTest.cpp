#include "tests/fuzz/FuzzTarget.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace Fuzz {
namespace {

/// `outcome` is the folder of the seeds, and says what the reader must make of them.
void Replay(const QString& name, const FuzzTarget& target, const QString& outcome) {
    const auto seeds = QDir(QUORVEL_FUZZ_SEEDS "/" + name + '/' + outcome).entryInfoList(QDir::Files);
    EXPECT_FALSE(seeds.isEmpty()) << name.toStdString() << " has no " << outcome.toStdString() << " seed";
    for (const QFileInfo& seed : seeds) {
        SCOPED_TRACE(seed.filePath().toStdString());
        QFile file(seed.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_NO_THROW(EXPECT_EQ(target.run(file.readAll()) ? "accepted" : "refused", outcome.toStdString()));
    }
}

/// An input that broke the reader, which tools/fuzz put beside the folders. It fails until the reader is mended and
/// the input moved into the folder of what the reader makes of it.
void ReplayUnsorted(const QString& name, const FuzzTarget& target) {
    for (const QFileInfo& seed : QDir(QUORVEL_FUZZ_SEEDS "/" + name).entryInfoList(QDir::Files)) {
        SCOPED_TRACE(seed.filePath().toStdString());
        QFile file(seed.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        try {
            const char* outcome = target.run(file.readAll()) ? "accepted" : "refused";
            ADD_FAILURE() << "The reader keeps its promises on it now: move it into " << outcome << '/';
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(FuzzReplay, TheReadersKeepTheirPromisesOnEverySeed) {
    for (const auto& [name, target] : Targets()) {
        Replay(name, target, "accepted");
        Replay(name, target, "refused");
        ReplayUnsorted(name, target);
    }
}

} // namespace
} // namespace Fuzz
