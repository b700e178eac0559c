// The readers of markup: tagged text, web pages and templates.

#include "engine/assets/AssetStore.h"
#include "engine/scene/Template.h"
#include "engine/text/TextLayout.h"
#include "fuzz/Target.h"
#include "platform/Files.h"
#include "platform/PageText.h"

namespace {

// Between them the samples hold nested sizes, a colour of eight digits, a line break of each sort
// and several scripts, so that damage lands near all of these.
constexpr const char* TAGGED[] = {
    "Deals <color=#ffd24a>120%</color> damage<br>to <size=80%>every <size=40>enemy</size></size> in reach.",
    "<color=#5fd35f80>달빛</color> 月の光 <size=150%>แสงจันทร์</size> ánh trăng\n1,234 <b>x</b>",
};

// The files of the content whose paths end so.
std::vector<std::pair<AssetEntry, std::string>> ContentFiles(const Fuzzing& fuzzing, std::string_view ending) {
    // The texts come from the content folder, not from the store. A listed file that cannot be
    // read throws at value() and ends the run.
    std::vector<std::pair<AssetEntry, std::string>> files;
    for (const AssetEntry* entry : World::Get<AssetStore>().WithLabel(""))
        if (entry->path.ends_with(ending))
            files.emplace_back(*entry, Files::Read(fuzzing.Game.Setup.Launch.ContentFolder / entry->path).value());
    return files;
}

} // namespace

FUZZ_TARGET("text") {
    const std::string page = Files::Read(fuzzing.Game.Setup.Launch.ContentFolder / "pages/coupon.html").value();
    Mutator& chance = fuzzing.Chance;
    while (fuzzing.Next()) {
        // Each case feeds two readers, the layout and the page. The second Damage overwrites
        // fuzz-input.txt, so after that call the file holds the page and no longer the tagged
        // text.
        const std::string text = fuzzing.Damage(chance.Pick(TAGGED));
        TextLayout layout;
        // Either side may be 0, so the layout also meets a box without room.
        const Vec2 box{chance.Below(600), chance.Below(300)};
        layout.Set(text, {.MinSize = 12, .Wrap = !chance.OneIn(4), .Rich = !chance.OneIn(4)}, box);
        layout.CaretAt(layout.OffsetAt(box * 0.5f));
        fuzzing.CountAccepted(!ReadPageText(fuzzing.Damage(page)).empty());
    }
}

FUZZ_TARGET("templates") {
    fuzzing.StartAccount();
    fuzzing.Game.Execute("battle 2\ncalm");
    auto templates = ContentFiles(fuzzing, ".xml");
    // A second scene, or a second screen of the scene, would take the place of the one that the others need.
    std::erase_if(templates, [](const auto& file) { return file.first.key.ends_with("Scene"); });
    while (fuzzing.Next()) {
        const auto& [entry, sample] = fuzzing.Chance.Pick(templates);
        // The optional lets the template be built inside the try and used after it. Only a refusal
        // to parse is forgiven; what Instantiate or the frames throw ends the run.
        std::optional<Template> damaged;
        try {
            damaged.emplace(entry.key, fuzzing.Damage(sample));
        } catch (const std::runtime_error&) {
            continue;
        }
        // A handle, since the copy may destroy itself while the frames run. That is why it is
        // tested again before Destroy.
        const Handle<Node> copy = damaged->Instantiate();
        fuzzing.CountAccepted(copy);
        fuzzing.Game.Run(0.05f);
        if (copy)
            copy->Destroy();
        fuzzing.Game.RunFrame();
    }
}
