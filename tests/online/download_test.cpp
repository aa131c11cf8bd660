/*
 * Checks picture and video downloads against a local server, with a cache on disk between them.
 * The fixture puts one picture and one clip into the server's storage, and its two load helpers
 * wait for a download to end. The tests then look at the requests seen, the cached files or the
 * path returned. A cached picture is still checked with a HEAD request each time it is loaded.
 */
#include "engine/graphics/bitmap.h"
#include "wire.h"

namespace tillside {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One pixel.
const std::string Png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\rIDAT"
                        "x\xda"
                        "cd`\xf8_\x0f\0\x02\x87\x01\x80\xebG\xba\x92\0\0\0\0IEND\xae"
                        "B`\x82"s;

class Downloads : public Wire {
protected:
    Downloads() {
        WriteFileAtomically(storage.PathOf("photos/a b.png"), Png);
        WriteFileAtomically(storage.PathOf("clip.mp4"), "frames");
    }

    bool LoadPicture() { return bool(Await(DownloadHelper::LoadImageAsync("photos/a b.png"))); }
    std::optional<std::string> LoadVideo() { return Await(DownloadHelper::LoadVideoAsyncPath("clip.mp4")); }

    // The space is escaped in the request but stays a plain space in the cache path.
    const std::string get = "GET /photos/a%20b.png";
    const std::string head = "HEAD /photos/a%20b.png";
};

TEST_F(Downloads, APictureOpenedTwiceIsFetchedOnce) {
    EXPECT_TRUE(LoadPicture());
    EXPECT_TRUE(LoadPicture());
    ASSERT_THAT(Seen(), ElementsAre(get, head));
    // Hands the recorded HEAD to the server again to learn its answer. NotModified means that the
    // request carried enough to identify the cached copy.
    EXPECT_EQ(server.Handle(server.GetRequests()[1]).Response.Status, HttpStatus::NotModified);
}

TEST_F(Downloads, ACachedPictureThatDoesNotDecodeIsFetchedAgain) {
    LoadPicture();
    // Twenty bytes hold the signature and the start of IHDR, so the file begins like a PNG but
    // cannot be decoded.
    WriteFileAtomically(data.PathOf("cache/photos/a b.png"), Png.substr(0, 20));
    EXPECT_TRUE(LoadPicture());
    EXPECT_TRUE(LoadPicture());
    // The second load sends two requests: HEAD reports no change, decoding fails, and GET replaces
    // the copy. The third needs only HEAD.
    EXPECT_THAT(Seen(), ElementsAre(get, head, get, head));
}

TEST_F(Downloads, APictureIsCachedAsItsPixelsInAPngOfOurOwn) {
    // A comment that only the served file has.
    const std::string comment = "\x00\x00\x00\x16tEXtComment\0served as sent\x41\xef\xe5\x84"s;
    // The signature takes 8 bytes and the IHDR chunk 4 + 4 + 13 + 4 = 25, so the next chunk can
    // start at 33.
    constexpr size_t AfterHeader = 33;
    WriteFileAtomically(storage.PathOf("photos/a b.png"),
                        Png.substr(0, AfterHeader) + comment + Png.substr(AfterHeader));
    ASSERT_TRUE(LoadPicture());

    const std::string cached = ReadFile(data.PathOf("cache/photos/a b.png"));
    EXPECT_TRUE(cached.starts_with("\x89PNG\r\n\x1a\n"));
    EXPECT_THAT(cached, Not(HasSubstr("served as sent")));
    const std::optional<Bitmap> kept = Bitmap::Decode(cached);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Row(0)[0], Bitmap::Decode(Png)->Row(0)[0]) << "a translucent pixel keeps its colour";
    EXPECT_TRUE(LoadPicture());
}

TEST_F(Downloads, ASpoiledPictureIsNotCached) {
    for (const Fault& fault : {Fault::Status(500), Fault::Garbage(), Fault::CutBody()}) {
        // The fault covers one request, so the failed load also shows that it does not try again
        // by itself.
        server.Fail("GET /photos/*", fault, 1);
        EXPECT_FALSE(LoadPicture());
        EXPECT_FALSE(FileExists(data.PathOf("cache/photos/a b.png")));
    }
}

TEST_F(Downloads, AVideoIsStreamedUntilItIsCachedAndThenSurvivesAnOutage) {
    server.Fail("GET /clip.mp4", Fault::Status(500), 1);
    // A failed fetch falls back to the server's address. When the fetch works, even a first load
    // gives the cached file, as in the cancelling test below.
    EXPECT_EQ(LoadVideo(), listener.GetAddress() + "/clip.mp4");

    const std::string cached = data.PathOf("cache/clip.mp4");
    EXPECT_EQ(LoadVideo(), "file://" + cached);
    WriteFileAtomically(storage.PathOf("clip.mp4"), "new frames");
    // The change must be picked up here, while the server still answers; the next load can only
    // return what this one stored.
    LoadVideo();

    server.Fail("*", Fault::Status(500));
    EXPECT_EQ(LoadVideo(), "file://" + cached);
    EXPECT_EQ(ReadFile(cached), "new frames");
}

TEST_F(Downloads, AnEndpointCannotLeaveTheCache) {
    // One name goes down a level and up two, which ends outside the cache. All of them must be
    // refused before a request is made.
    for (const char* endpoint : {"", "/etc/passwd", "../save.db", "a/../../b", "a\nb"}) {
        EXPECT_FALSE(Await(DownloadHelper::LoadImageAsync(endpoint))) << endpoint;
        EXPECT_FALSE(Await(DownloadHelper::LoadVideoAsyncPath(endpoint))) << endpoint;
    }
    EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(Downloads, CancellingEndsOnlyThatDownload) {
    const Task<Sprite> picture = DownloadHelper::LoadImageAsync("photos/a b.png");
    const auto video = DownloadHelper::LoadVideoAsyncPath("clip.mp4");
    DownloadHelper::CancelTask("photos/a b.png");
    // Cancelling finishes the task at once, with an empty sprite and no waiting.
    ASSERT_TRUE(picture.IsDone());
    EXPECT_FALSE(picture.GetResult());
    EXPECT_EQ(Await(video), "file://" + data.PathOf("cache/clip.mp4"));
}

} // namespace
} // namespace tillside
