/*
 * Merges parsed definition books into one set of palettes and pictures looked up by name, then
 * turns those pictures into pixels or lazily painted sprites. Add only stores the raw palette
 * texts and pictures; Finish resolves the texts into the colours that painting reads, so it must
 * run after the last Add and before the first Paint. LoadFolder runs that whole sequence for a
 * folder. Sprites hold the library and call back into Paint when their pixels are wanted, while a
 * mutex guards the cache that lets equal names share one sprite.
 */
#include "platform/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

#include "platform/art/ArtCanvas.h"
#include "platform/art/ArtError.h"
#include "platform/art/ArtPainter.h"
#include "platform/resources/Resources.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

// The palette entry used for the outline when a picture names no outline colour; kDefaultOutline
// applies when its palette lacks that entry too.
constexpr std::string_view kOutlineEntry = "line";
constexpr Color kDefaultOutline{0.106f, 0.09f, 0.133f, 1};  // #1B1722

}  // namespace

std::shared_ptr<ArtLibrary> ArtLibrary::Create(float resolution) {
    // The constructor is private, which std::make_shared cannot reach, so the object is created
    // with new here. Every library thus starts out owned by a shared_ptr, as shared_from_this
    // requires.
    return std::shared_ptr<ArtLibrary>(new ArtLibrary(resolution));
}

std::shared_ptr<ArtLibrary> ArtLibrary::LoadFolder(const std::filesystem::path& folder,
                                                   float resolution) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw ArtError(Utf8FromPath(folder) + ": the art folder is missing");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration order is unspecified; sorting keeps it the same from run to run which of
    // two clashing files is reported as the duplicate.
    std::sort(files.begin(), files.end());
    auto library = Create(resolution);
    for (const auto& file : files) {
        library->Add(ArtBook::Load(file));
    }
    library->Finish();
    return library;
}

std::shared_ptr<const ArtLibrary> ArtLibrary::Shared() {
    static std::once_flag once;
    static std::shared_ptr<const ArtLibrary> shared;
    // If LoadFolder throws, call_once leaves the flag unset, so the exception reaches the caller
    // and the next call tries to load again.
    std::call_once(once, [] { shared = LoadFolder(Resources::AssetFolder() / "Art"); });
    return shared;
}

void ArtLibrary::Add(ArtBook book) {
    for (const auto& [name, entries] : book.palettes()) {
        if (auto taken = paletteFiles_.find(name); taken != paletteFiles_.end()) {
            throw ArtError(book.fileName() + ": palette \"" + name + "\" is already defined in " +
                           taken->second);
        }
        paletteFiles_[name] = book.fileName();
        // Kept as text because a palette may extend one from a book added later.
        rawPalettes_[name] = entries;
    }
    for (const ArtPicture& picture : book.pictures()) {
        if (auto taken = pictures_.find(picture.name); taken != pictures_.end()) {
            throw ArtError(book.fileName() + ": picture \"" + picture.name +
                           "\" is already defined in " + taken->second.file);
        }
        pictures_.emplace(picture.name, picture);
    }
}

// Resolves a palette depth first, its base before itself, and stores the result so that later
// requests return at once. `chain` holds the names still being resolved: if A extends B and B
// extends A, the chain is A, B when A comes up again, and that throws instead of recursing
// forever.
void ArtLibrary::ResolvePalette(const std::string& name, std::vector<std::string>& chain) {
    if (palettes_.contains(name)) {
        return;
    }
    const auto& raw = rawPalettes_.at(name);
    const std::string& file = paletteFiles_.at(name);
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
        throw ArtError(file + ": palette \"" + name + "\" extends itself");
    }
    chain.push_back(name);
    ArtPalette palette;
    if (auto base = raw.find("extends"); base != raw.end()) {
        if (!rawPalettes_.contains(base->second)) {
            throw ArtError(file + ": palette \"" + name + "\" extends the unknown palette \"" +
                           base->second + "\"");
        }
        ResolvePalette(base->second, chain);
        // Starts from a copy of the base's colours, so the palette's own entries override
        // inherited ones of the same name.
        palette = palettes_.at(base->second);
    }
    // Entries naming other entries are looked up after all colours are known.
    std::vector<std::pair<std::string, std::string>> aliases;
    for (const auto& [key, value] : raw) {
        if (key == "extends") {
            continue;
        }
        if (auto colour = ArtBook::ParseHexColor(value)) {
            palette[key] = *colour;
        } else {
            aliases.emplace_back(key, value);
        }
    }
    for (std::size_t round = 0; round <= aliases.size() && !aliases.empty(); ++round) {
        std::erase_if(aliases, [&](const auto& alias) {
            auto target = palette.find(alias.second);
            // An entry that names itself is not resolved, even when the base palette supplies a
            // colour under that name.
            if (target == palette.end() || target->first == alias.first) {
                return false;
            }
            palette[alias.first] = target->second;
            return true;
        });
    }
    if (!aliases.empty()) {
        throw ArtError(file + ": palette \"" + name + "\": \"" + aliases.front().first +
                       "\" names \"" + aliases.front().second + "\", which is no entry of it");
    }
    chain.pop_back();
    palettes_[name] = std::move(palette);
}

void ArtLibrary::Finish() {
    // Starting empty makes ResolvePalette work everything out anew if Finish is called again after
    // more books were added.
    palettes_.clear();
    for (const auto& [name, raw] : rawPalettes_) {
        std::vector<std::string> chain;
        ResolvePalette(name, chain);
    }
    ArtPainter checker(*this);
    for (const auto& [name, picture] : pictures_) {
        checker.Draw(nullptr, picture, {});
        // Paint quietly falls back to the default colour for an unknown outline name, so a
        // misspelt one is reported here. An empty name is fine, since it selects the fallback
        // entry.
        if (picture.outline > 0 && !picture.outlineColor.empty() &&
            !ArtBook::ParseHexColor(picture.outlineColor)) {
            const ArtPalette* palette = FindPalette(picture.palette);
            if (!palette || !palette->contains(picture.outlineColor)) {
                throw ArtError(picture.file + ": picture \"" + name + "\": outline colour \"" +
                               picture.outlineColor + "\" is not in its palette");
            }
        }
    }
}

const ArtPicture* ArtLibrary::Find(std::string_view name) const {
    auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

const ArtPalette* ArtLibrary::FindPalette(std::string_view name) const {
    auto found = palettes_.find(name);
    return found == palettes_.end() ? nullptr : &found->second;
}

std::vector<std::string> ArtLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, picture] : pictures_) {
        names.push_back(name);
    }
    return names;
}

PixelImage ArtLibrary::Paint(std::string_view name) const {
    const ArtPicture* picture = Find(name);
    if (!picture) {
        throw ArtError("no picture \"" + std::string(name) + "\" in the art definitions");
    }
    return Paint(*picture);
}

PixelImage ArtLibrary::Paint(const ArtPicture& picture) const {
    // Rounded up so that a fractional size keeps its last partial pixel: 48.25 at resolution 2
    // gives 96.5, hence 97 pixels.
    ArtCanvas canvas(static_cast<int>(std::ceil(picture.size.x * resolution_)),
                     static_cast<int>(std::ceil(picture.size.y * resolution_)));
    ArtPainter painter(*this);
    painter.Draw(&canvas, picture, ArtTransform::Scale({resolution_, resolution_}));
    if (picture.outline > 0) {
        Color colour = kDefaultOutline;
        const ArtPalette* palette = FindPalette(picture.palette);
        const std::string key =
            picture.outlineColor.empty() ? std::string(kOutlineEntry) : picture.outlineColor;
        // A hex colour wins over a palette entry, and the default stays when neither matches.
        if (auto hex = ArtBook::ParseHexColor(key)) {
            colour = *hex;
        } else if (palette && palette->contains(key)) {
            colour = palette->at(key);
        }
        canvas.OutlineBehind(picture.outline * resolution_, colour);
    }
    return canvas.ToImage();
}

std::shared_ptr<Sprite> ArtLibrary::MakeSprite(std::string_view name) const {
    const ArtPicture* picture = Find(name);
    if (!picture) {
        return nullptr;
    }
    // Held from the lookup to the insertion, so two threads asking for the same name cannot each
    // create a sprite.
    std::lock_guard lock(spritesMutex_);
    if (auto cached = sprites_.find(name); cached != sprites_.end()) {
        // An entry whose sprite has died fails to lock; the code then goes on to build a new
        // sprite that replaces it.
        if (auto alive = cached->second.lock()) {
            return alive;
        }
    }
    // Must round exactly as Paint does, so that the announced size matches the painted image.
    const Vector2 pixels{std::ceil(picture->size.x * resolution_),
                         std::ceil(picture->size.y * resolution_)};
    // Sprite pivots count from the lower left.
    const Vector2 pivot{picture->pivot.x / picture->size.x, 1 - picture->pivot.y / picture->size.y};
    auto self = shared_from_this();
    auto sprite = std::make_shared<Sprite>(
        picture->name, pixels, [self, picture] { return self->Paint(*picture); }, pivot,
        100 * resolution_);
    sprites_[picture->name] = sprite;
    return sprite;
}

void ArtLibrary::ProvideSprites(std::string prefix) const {
    auto self = shared_from_this();
    // The callback owns a reference to the library, which therefore lives at least as long as the
    // registered provider.
    Resources::RegisterSpriteProvider(
        std::move(prefix), [self](std::string_view path) { return self->MakeSprite(path); });
}

}  // namespace platform
