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

TEST(FuzzReplay, TheReadersKeepTheirPromisesOnEverySeed) {
    for (const auto& [name, target] : Targets()) {
        Replay(name, target, "accepted");
        Replay(name, target, "refused");
    }
}

} // namespace
} // namespace Fuzz
