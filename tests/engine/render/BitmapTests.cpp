/*
 * Saves a picture under two file names and reads the bytes back, checking the format, the size and
 * a few pixels.
 */
#include "engine/render/Texture.h"
#include "platform/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace

// The name chooses the format, and both read back as the same picture, the lossy one nearly.
TEST(Bitmap, SavesAsTheNameSaysAndReadsBack) {
    // The left and right halves differ in red, while blue rises by 8 a row up to 248, so a swapped
    // axis or channel would show.
    Bitmap picture(64, 32);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            picture.At(x, y) = {static_cast<uint8_t>(x < 32 ? 200 : 20), 90, static_cast<uint8_t>(y * 8), 255};

    const TemporaryFolder folder;
    for (const auto& [name, magic, tolerance] :
         {std::tuple{"shot.png", std::string("\x89PNG"), 0}, std::tuple{"shot.jpg", std::string("\xFF\xD8\xFF"), 12}}) {
        SCOPED_TRACE(name);
        const auto file = folder.Path() / name;
        picture.Save(file);
        const std::string bytes = Read(file);
        EXPECT_TRUE(bytes.starts_with(magic));

        const Bitmap back = Bitmap::Decode(bytes);
        ASSERT_EQ(back.Width, picture.Width);
        ASSERT_EQ(back.Height, picture.Height);
        // The four points keep clear of the sharp edge at x = 32, where a lossy format smears
        // colours. Alpha is left out because JPEG stores none.
        for (const auto& [x, y] : {std::pair{8, 4}, {56, 4}, {8, 28}, {56, 28}})
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(back.At(x, y)[channel], picture.At(x, y)[channel], tolerance) << x << "," << y;
    }
}

TEST(Bitmap, SavingIntoAMissingFolderThrows) {
    const TemporaryFolder folder;
    // Save must not create the missing folder, nor fail in silence.
    EXPECT_THROW(Bitmap(4, 4).Save(folder.Path() / "absent" / "shot.jpg"), std::runtime_error);
}
