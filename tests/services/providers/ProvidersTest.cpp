/*
 * Checks reading and writing through the packaged folder, the writable data folder and the
 * engine's resources. A packaged file is copied into the data folder when it is first read and the
 * copy answers later reads, so many tests change one folder and look at the other. Reads and
 * writes that are refused or fail give empty results, and failed writes are also reported to
 * analytics. The providers are shared objects, so the fixture points AssetFolders at its own
 * temporary folders before a test uses them.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "services/analytics/RecordingAnalytics.h"
#include "services/providers/AssetFolders.h"
#include "services/providers/PersistentAssetProvider.h"
#include "services/providers/ResourceAssetProvider.h"
#include "services/providers/StreamingAssetProvider.h"
#include "services/providers/StreamingAssetUtil.h"

using namespace Tavik;
using Location = StreamingAssetProvider::LocationType;

namespace {

/// A packaged folder holding "GameTable.bytes" and an empty data folder.
class ProvidersTest : public ::testing::Test {
protected:
    ProvidersTest() {
        std::filesystem::create_directories(packaged);
        std::filesystem::create_directories(data);
        AssetFolders::SetStreamingAssetsPath(packaged);
        AssetFolders::SetPersistentDataPath(data);
        platform::WriteFileAtomic(packaged / "GameTable.bytes", "table v1");
    }
    // Gives a missing result its own text, so that a failed read is not mistaken for an empty
    // file.
    std::string Text(const std::optional<Bytes>& bytes) {
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }

    // Declared before the two paths because they are built from it, and members are initialised in
    // the order of their declaration.
    TempFolder root;
    std::filesystem::path packaged = root / "content";
    std::filesystem::path data = root / "data";
    StreamingAssetProviderImpl& streaming = StreamingAssetProvider::impl();
    PersistentAssetProviderImpl& persistent = PersistentAssetProvider::impl();
    std::shared_ptr<RecordingAnalytics> analytics = RecordingAnalytics::Install();
    LogCapture log;
};

}  // namespace

TEST_F(ProvidersTest, PackagedFileIsReadThroughItsWorkingCopy) {
    // None although the packaged file exists: the location is reported only once the first read
    // has made the copy in the data folder.
    EXPECT_EQ(streaming.GetLocations("GameTable.bytes"), Location::None);
    EXPECT_EQ(Text(streaming.ReadBytes("GameTable.bytes", false)), "table v1");
    EXPECT_EQ(streaming.GetLocations("GameTable.bytes"), Location::PersistentData);
    EXPECT_TRUE(streaming.IsExists("GameTable.bytes"));

    platform::WriteFileAtomic(packaged / "GameTable.bytes", "table v2");
    EXPECT_EQ(Text(streaming.ReadBytes("GameTable.bytes", false)), "table v1") << "the copy serves later reads";
    EXPECT_EQ(Text(streaming.ReadBytes("GameTable.bytes", true)), "table v2") << "clean rebuilds the copy";
    // The clean read replaced the copy on disk and did not merely go around it, so the plain read
    // that follows sees the new text too.
    EXPECT_EQ(*platform::ReadFile(data / "GameTable.bytes"), "table v2");
    EXPECT_EQ(*StreamingAssetUtil::ReadText("GameTable.bytes", false), "table v2");
}

TEST_F(ProvidersTest, AMissingPackagedFileLeavesNoCopyBehind) {
    EXPECT_FALSE(streaming.ReadText("missing.txt", false));
    EXPECT_FALSE(std::filesystem::exists(data / "missing.txt"));
    EXPECT_FALSE(streaming.Touch("missing.txt", false));
    EXPECT_FALSE(StreamingAssetUtil::ReadBytes("missing.txt", false));
    // A failed read must leave nothing behind. An empty copy would be served from then on in place
    // of the file that has now appeared.
    platform::WriteFileAtomic(packaged / "missing.txt", "here now");
    EXPECT_EQ(*streaming.ReadText("missing.txt", false), "here now");
}

TEST_F(ProvidersTest, PathsOutsideTheFoldersAreRefused) {
    // The file really exists, so an empty result below means that the path was refused and not
    // just that nothing was found.
    platform::WriteFileAtomic(root / "secret.txt", "outside");
    EXPECT_FALSE(streaming.ReadText("../secret.txt", false));
    EXPECT_FALSE(streaming.ReadText((root / "secret.txt").string(), false));
    EXPECT_FALSE(persistent.ReadText("../secret.txt"));
    EXPECT_FALSE(persistent.ReadText((root / "secret.txt").string()));
    // The path goes one folder down and two up, which ends beside the data folder. Looking only
    // for a leading ".." would let it through.
    EXPECT_FALSE(persistent.WriteText("sub/../../escape.txt", "x"));
    EXPECT_FALSE(std::filesystem::exists(root / "escape.txt"));
    EXPECT_EQ(persistent.GetRealPath("../secret.txt"), "");

    // An absolute path is accepted when it lies inside the data folder. Neither path needs an
    // existing file, as a/b.txt is never written.
    EXPECT_EQ(persistent.GetRealPath((data / "a/b.txt").string()), (data / "a/b.txt").string());
    EXPECT_EQ(persistent.GetRealPath("a/b.txt"), (data / "a/b.txt").string());
    // This path resolves to inside.txt, within the folder, but no such file was written, so the
    // result is empty all the same.
    EXPECT_TRUE(persistent.ReadText("sub/../inside.txt") == std::nullopt);
}

TEST_F(ProvidersTest, PersistentFilesAreWrittenWholeAndReadBack) {
    const auto path = persistent.WriteText("snapshots/one.txt", "first");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (data / "snapshots/one.txt").string());
    EXPECT_TRUE(persistent.IsExists("snapshots/one.txt"));
    EXPECT_EQ(*persistent.ReadText(*path), "first");
    // The new content is shorter than "first", so any bytes left over from the old file would show
    // in the read below.
    persistent.WriteBytes("snapshots/one.txt", Bytes{'2', 'n', 'd'});
    EXPECT_EQ(*persistent.ReadText("snapshots/one.txt"), "2nd");
    EXPECT_FALSE(persistent.ReadBytes("snapshots/none.txt"));

    persistent.WriteText("snapshots/deep/two.txt", "kept");
    // Removes the files directly in the folder and leaves its subfolders alone.
    persistent.RemoveFiles("snapshots");
    EXPECT_FALSE(persistent.IsExists("snapshots/one.txt"));
    EXPECT_TRUE(persistent.IsExists("snapshots/deep/two.txt"));
    // Unlike the reads and writes, which answer with an empty result, removing from an absent
    // folder throws, so callers must handle that.
    EXPECT_THROW(persistent.RemoveFiles("no-such-folder"), std::filesystem::filesystem_error);
}

TEST_F(ProvidersTest, AFailedWriteIsAnsweredAsFailedAndReportedToAnalytics) {
    // A plain file stands where the parent folder would have to be, so writes below "blocked"
    // fail.
    platform::WriteFileAtomic(data / "blocked", "a file where a folder is wanted");
    EXPECT_FALSE(persistent.WriteText("blocked/file.txt", "x"));
    EXPECT_FALSE(streaming.WriteText("blocked/file.txt", "x"));
    std::filesystem::create_directories(packaged / "blocked");
    platform::WriteFileAtomic(packaged / "blocked/file.txt", "packaged");
    EXPECT_FALSE(streaming.Touch("blocked/file.txt", false));
    EXPECT_EQ(*streaming.ReadText("blocked/file.txt", false), "packaged") << "what was read is still returned";

    // One event for each failed write: the persistent write, the streaming write, the copy tried
    // by Touch and the copy tried by ReadText.
    ASSERT_EQ(analytics->events.size(), 4u);
    for (const auto& event : analytics->events) {
        // A search backwards from position 0 can match only at the start, so the result 0 means
        // that the event begins with this text.
        EXPECT_EQ(event.rfind("ERROR_CLIENT cid=CUSTOM_EXCEPTION where=std::filesystem::", 0), 0u) << event;
        EXPECT_NE(event.find("filesystem_error: "), std::string::npos) << event;
    }
}

TEST_F(ProvidersTest, ResourceLoadsLogWhatIsMissing) {
    EXPECT_EQ(ResourceAssetProvider::Load<engine::Object>(""), nullptr);
    EXPECT_EQ(ResourceAssetProvider::Load<engine::Object>("Nope", "Game/Unit"), nullptr);
    // Comparing the whole list also fixes the order and rules out further errors. An empty name
    // gets a message of its own, without a path.
    EXPECT_EQ(
        log.At(engine::LogLevel::Error),
        (std::vector<std::string>{"[PELKO::ResourceAssetProvider] Load:: name=",
                                  "[PELKO::ResourceAssetProvider] Load:: not loaded, path=Game/Unit, name=Nope"}));
}

class ResourceInstantiateTest : public EngineTest {};

TEST_F(ResourceInstantiateTest, ACopyIsNamedExactlyLikeItsTemplate) {
    engine::Object& original = scene().CreateObject("Ball1");
    engine::Object& parent = scene().CreateObject("Field");
    engine::Object& copy = ResourceAssetProvider::Instantiate(original, &parent);
    EXPECT_EQ(copy.name(), "Ball1");
    EXPECT_EQ(copy.parent(), &parent);
}
