/*
 * Checks how lists of ad network ids are read from XML and CSV files, merged, and replaced by
 * downloads. The fixture puts an old list, a.xml, into a folder that the readers find by its guid,
 * and loopback servers play the remote side. Fetch stores a download in that folder and Read works
 * on the stored file, so a later Read shows whether a download was accepted.
 */
#include "editor/networks/SkAdNetworkReader.h"

#include "editor/support/LoopbackServer.h"
#include "editor/support/ProjectTest.h"
#include "host/net/Download.h"

namespace Vantrel {
namespace {

using testing::ElementsAre;
using Testing::LoopbackServer;
using Testing::RaisesWith;

// The string "no" stands outside the array and must not turn up among the ids; only the two
// arguments may.
std::string List(std::string_view first, std::string_view second) {
    return fmt::format("<plist><dict><string>no</string><array><dict><key>k</key><string>{}</string></dict>"
                       "<dict><string>{}</string></dict></array></dict></plist>",
                       first, second);
}

class SkAdNetworkReaderTest : public Testing::ProjectTest {
protected:
    SkAdNetworkReaderTest() {
        // The .guid file beside the folder Lists gives that folder its guid.
        Write("Assets/Lists.guid", SkAdNetworkReader::SkAdNetworkGuid);
        Write("Assets/Lists/a.xml", List("old", "older"));
        EnterEditor();
    }

    static std::shared_ptr<SkAdNetworkReader> Reader(const std::string& file, std::optional<std::string> url) {
        return std::make_shared<SkAdNetworkReader>(SkAdNetworkReader::SkAdNetworkGuid, file, url,
                                                   SkAdNetworkFormat::Xml);
    }
};

TEST_F(SkAdNetworkReaderTest, MergesTheKnownListsInOrder) {
    EXPECT_THAT([] { MultiSkAdNetworkReader::General()->Read(); }, RaisesWith("skanids.csv"));
    // The ids are in the third column. The header and the line with only two columns are skipped,
    // quotes are removed, and a fourth column is ignored, which leaves "quoted" and "shared".
    Write("Assets/Lists/skanids.csv", "a,b,header\r\n1,x,\"quoted\"\r\nshort,line\r\n2,y,shared,more\r\n");
    std::vector<std::string> expected{"quoted", "shared"};
    for (const std::string name :
         {"applovin", "admob", "fyber", "inmobi", "ironsource", "liftoff", "mintegral", "pangle", "hostads"}) {
        // Every list repeats "shared", which must stay where the CSV file first put it, so each
        // list adds only its own name. The order of the names is the order of merging.
        Write("Assets/Lists/" + name + ".xml", List("shared", name));
        expected.push_back(name);
    }
    EXPECT_EQ(MultiSkAdNetworkReader::General()->Read(), expected);
}

TEST_F(SkAdNetworkReaderTest, FetchesInTurnUntilTheFirstError) {
    const LoopbackServer good("200 OK", List("new", "newer"));
    const LoopbackServer moved("302 Found\r\nLocation: " + good.Url(), "");
    const LoopbackServer broken("500 Broken", "");
    // The first reader has no url and its turn passes without an error. The second follows a
    // redirect to the good server, the third fails, and so c.xml is not fetched although its
    // server would answer.
    MultiSkAdNetworkReader readers({Reader("kept.xml", std::nullopt), Reader("a.xml", moved.Url()),
                                    Reader("b.xml", broken.Url()), Reader("c.xml", good.Url())});
    EXPECT_THAT([&] { Await(readers.Fetch()); }, RaisesWith("500"));
    EXPECT_THAT(Reader("a.xml", std::nullopt)->Read(), ElementsAre("new", "newer"));
    EXPECT_TRUE(HasLine("MultiSkAdNetworkReader: process 3/4"));
    EXPECT_FALSE(HasLine("completed"));
    EXPECT_FALSE(exists(Path("Assets/Lists/c.xml")));
}

TEST_F(SkAdNetworkReaderTest, ABadDownloadLeavesTheOldList) {
    const std::string local = "file://" + Write("local.xml", List("local", "file")).string();
    // Each answer fails in its own way: an error status with a valid list, a body that is not XML,
    // markup without a list, an unclosed document, a body shorter than its announced length, and a
    // redirect to a local file.
    const std::pair<std::string, std::string> answers[]{
        {"404 Not Found", List("a", "b")},
        {"200 OK", "Not XML"},
        {"200 OK", "Try later<br/>"},
        {"200 OK", "<plist><dict>"},
        {"200 OK\r\nContent-Length: 9999", List("cut", "short")},
        {"302 Found\r\nLocation: " + local, ""},
    };
    for (const auto& [status, body] : answers) {
        const LoopbackServer server(status, body);
        const auto reader = Reader("a.xml", server.Url());
        EXPECT_ANY_THROW(Await(reader->Fetch())) << status;
        EXPECT_THAT(reader->Read(), ElementsAre("old", "older")) << status;
    }
    // A file address is refused when given directly too, not only as the target of a redirect.
    EXPECT_ANY_THROW(Await(Host::Download(local)));
}

TEST_F(SkAdNetworkReaderTest, DownloadsHaveLimits) {
    const LoopbackServer server("200 OK", "12345");
    // The limit is inclusive: five bytes pass at 5 and fail at 4.
    EXPECT_EQ(Await(Host::Download(server.Url(), {.bytes = 5})), "12345");
    EXPECT_THAT([&] { Await(Host::Download(server.Url(), {.bytes = 4})); }, RaisesWith("larger"));

    const LoopbackServer silent("", "");
    // The server listens but does not answer, so only the limit of 20 ms ends the wait.
    EXPECT_THAT([&] { Await(Host::Download(silent.Url(), {.time = std::chrono::milliseconds(20)})); },
                testing::AnyOf(RaisesWith("timed out"), RaisesWith("imeout")));
}

TEST_F(SkAdNetworkReaderTest, ReadsNoExternalEntity) {
    // The entity points to a file that really exists. The reference has to come back as the
    // literal text "&e;" and not as the content of that file.
    Write("Assets/Lists/a.xml", fmt::format("<!DOCTYPE plist [<!ENTITY e SYSTEM 'file://{}'>]>{}",
                                            Write("secret", "secret").string(), List("&e;", "b")));
    EXPECT_THAT(Reader("a.xml", std::nullopt)->Read(), ElementsAre("&e;", "b"));
}

} // namespace
} // namespace Vantrel
