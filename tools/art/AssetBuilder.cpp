/*
 * Runs one incremental art build, from manifests to finished pictures, sheets and the merged sheet
 * XML. Build::run reads and checks the manifests, then prepare turns each entry into a work item
 * with its filled SVG text, a hash and a dirty mark. Dirty items are drawn and written in
 * parallel, and unchanged ones keep their files. The merged XML, the removal of stale files and
 * the new cache come last, because they need the outcome of every unit.
 */
#include "AssetBuilder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "ArtSourceLoader.h"
#include "AssetManifest.h"
#include "AtlasPlistWriter.h"
#include "BuildCache.h"
#include "ContentHash.h"
#include "FontCheck.h"
#include "ImageWriter.h"
#include "ParallelRunner.h"
#include "SheetPacker.h"
#include "SkeletonPlistWriter.h"
#include "SpriteSheetsXmlWriter.h"
#include "SvgRasteriser.h"
#include "TrimmedFrame.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace art {

namespace {

constexpr const char* kSpriteSheetsFile = "SpriteSheets.xml";

// One picture's progress through the build: prepare sets entry, svg, hash and dirty, rasterise
// sets image, and writePicture settles ok. A picture whose source fails to load has ok false and
// stays not dirty, so the later steps pass over it.
struct PictureWork {
    const PictureEntry* entry = nullptr;
    std::string svg;
    std::string hash;
    bool dirty = false;
    bool ok = true;
    std::optional<Image> image;
};

// The same for a sheet. In a dirty sheet, svgs and images have one element per frame, in the order
// of entry->frames, and are matched by index.
struct SheetWork {
    const SheetEntry* entry = nullptr;
    std::vector<std::string> svgs;
    std::string hash;
    bool dirty = false;
    bool ok = true;
    std::vector<std::optional<Image>> images;
};

std::optional<std::string> readText(const std::string& path) {
    // Binary mode keeps the bytes as they are, so the comparison in writeText also sees
    // differences in line endings.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes through a temporary file and a rename, and leaves an unchanged file alone.
bool writeText(const std::string& path, const std::string& text) {
    // A missing file reads as nullopt, which is never equal to a string, so even an empty text
    // gets its file made.
    if (readText(path) == text) return true;
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out a write error while it can still be reported. The enclosing block
        // then closes the file before it is renamed.
        if (!out.flush()) {
            ENGINE_LOG_ERROR("%s: cannot be written", temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) ENGINE_LOG_ERROR("%s: cannot be written: %s", path.c_str(), ec.message().c_str());
    return !ec;
}

// Holds the state of a single run. The steps append to the work lists and counters, so a second
// run on the same object would mix with the first.
class Build {
public:
    explicit Build(const AssetBuildOptions& options)
        : m_options(options), m_loader(options.assetDir) {}

    AssetBuildReport run() {
        auto manifest = readManifest();
        // The checks stop at the first that fails, before any output file is written, and the
        // report goes back with ok false and zero counts.
        if (!manifest || !checkFonts(*manifest) || !checkNames(*manifest) || !makeFolders())
            return m_report;
        m_manifest = std::move(*manifest);
        m_oldCache = BuildCache::load(cachePath());
        prepare();
        rasterise();
        // One index range covers both lists: with 3 pictures and 2 sheets, index 3 is the first
        // sheet. Each call changes its own work item and writes its own files, whose names
        // checkNames has found to be distinct.
        runParallel(m_pictures.size() + m_sheets.size(), m_options.jobs, [this](size_t i) {
            if (i < m_pictures.size())
                writePicture(m_pictures[i]);
            else
                writeSheet(m_sheets[i - m_pictures.size()]);
        });
        // Has to follow the parallel writes, since it reads the fragments that writeSheet leaves
        // in the cache folder. Its result is kept for later instead of ending the run, so the
        // cache is still saved when merging fails.
        bool merged = writeSpriteSheets();
        removeStale();
        bool saved = saveCache();
        m_report.ok = merged && saved && allOk();
        return m_report;
    }

private:
    std::string outputPath(const std::string& name) const {
        return m_options.outputDir + "/" + name;
    }
    std::string cachePath() const { return m_options.cacheDir + "/cache.txt"; }
    // A sheet's piece of the merged XML. It is kept between runs so that an unchanged sheet can be
    // merged without being drawn again.
    std::string fragmentPath(const std::string& texture) const {
        return m_options.cacheDir + "/sheets/" + texture + ".xml";
    }

    // The top manifest, then one manifest per area folder (assets/<area>/manifest.txt, in name
    // order), so each area's art is listed beside its sources.
    std::optional<AssetManifest> readManifest() const {
        std::vector<std::string> names = {m_options.manifestName};
        std::vector<std::string> areas;
        std::error_code error;
        // With the error code passed in, a folder that cannot be opened gives an empty listing
        // instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(m_options.assetDir, error)) {
            if (entry.is_directory() &&
                std::filesystem::exists(entry.path() / m_options.manifestName))
                areas.push_back(entry.path().filename().string() + "/" + m_options.manifestName);
        }
        // A directory is listed in no fixed order. Sorting keeps the order of the units, and so of
        // the elements in the merged XML, the same on every run.
        std::sort(areas.begin(), areas.end());
        names.insert(names.end(), areas.begin(), areas.end());

        AssetManifest all;
        bool ok = true;
        for (const std::string& name : names) {
            std::string path = m_options.assetDir + "/" + name;
            auto text = readText(path);
            if (!text) {
                ENGINE_LOG_ERROR("%s: cannot read the art manifest", path.c_str());
                return std::nullopt;
            }
            auto part = AssetManifest::parse(*text, name);
            if (!part) {
                // Goes on to the next manifest so that one run logs the faults of them all; the
                // result is still refused after the loop.
                ok = false;
                continue;
            }
            all.fonts.insert(all.fonts.end(), part->fonts.begin(), part->fonts.end());
            all.pictures.insert(all.pictures.end(), part->pictures.begin(), part->pictures.end());
            all.sheets.insert(all.sheets.end(), part->sheets.begin(), part->sheets.end());
        }
        if (!ok) return std::nullopt;
        return all;
    }

    static bool checkFonts(const AssetManifest& manifest) {
        bool ok = true;
        // The call stands before "&& ok" so that each family is checked even after one has failed.
        for (const std::string& family : manifest.fonts) ok = FontCheck::isInstalled(family) && ok;
        return ok;
    }

    // The hand-written resources are copied into the same folder; a shared name would let
    // whichever copy runs last win.
    bool checkNames(const AssetManifest& manifest) const {
        std::vector<std::string> names = manifest.outputs();
        // outputs() leaves out the merged file, so it is added here to be checked against the
        // hand-written folder as well.
        names.push_back(kSpriteSheetsFile);
        bool ok = true;
        // The parser already refuses a repeat within one manifest, so a name met twice here comes
        // from two of them.
        std::set<std::string> seen;
        for (const std::string& name : names) {
            // Two areas drawing one file would race for it and leave whichever wrote last.
            if (!seen.insert(name).second) {
                ENGINE_LOG_ERROR("\"%s\" is listed by more than one manifest", name.c_str());
                ok = false;
            }
            std::error_code ec;
            // An empty folder option switches this check off.
            if (!m_options.handWrittenDir.empty() &&
                fs::exists(m_options.handWrittenDir + "/" + name, ec)) {
                ENGINE_LOG_ERROR("\"%s\" is made by the art build and also hand-written in %s",
                                 name.c_str(), m_options.handWrittenDir.c_str());
                ok = false;
            }
        }
        return ok;
    }

    bool makeFolders() const {
        std::error_code ec;
        for (const std::string& dir : {m_options.outputDir, m_options.cacheDir + "/sheets"}) {
            // Makes missing parent folders too, so the "/sheets" path also brings the cache folder
            // into being. A folder that already exists is no error.
            fs::create_directories(dir, ec);
            if (ec) {
                ENGINE_LOG_ERROR("%s: cannot be made: %s", dir.c_str(), ec.message().c_str());
                return false;
            }
        }
        return true;
    }

    bool allPresent(const std::vector<std::string>& paths) const {
        std::error_code ec;
        // A path that cannot be examined counts as absent, so its unit is made again.
        for (const std::string& p : paths)
            if (!fs::exists(p, ec)) return false;
        return true;
    }

    // Loads every source, hashes every unit and decides which need making.
    void prepare() {
        for (const PictureEntry& p : m_manifest.pictures) {
            PictureWork work;
            // Points into m_manifest, whose lists must therefore stay unchanged from here to the
            // end of the run.
            work.entry = &p;
            auto svg = m_loader.load(p.source, p.size);
            if (!svg) {
                work.ok = false;
            } else {
                work.svg = std::move(*svg);
                // The text is hashed after filling, so a change in an included file or a value
                // counts just like a change in the main source. The word "picture" and the output
                // name keep units with equal drawings apart.
                work.hash = ContentHash()
                                .add(m_options.toolStamp)
                                .add("picture")
                                .add(p.output)
                                .add(p.size.width)
                                .add(p.size.height)
                                .add(work.svg)
                                .hex();
                work.dirty =
                    !m_oldCache.find(p.output, work.hash) || !allPresent({outputPath(p.output)});
            }
            m_pictures.push_back(std::move(work));
        }
        for (const SheetEntry& s : m_manifest.sheets) {
            SheetWork work;
            work.entry = &s;
            ContentHash hash;
            hash.add(m_options.toolStamp).add("sheet").add(s.texture).add(s.plist).add(s.trim);
            hash.add(s.anchored);
            for (const FrameEntry& f : s.frames) {
                if (f.anchor)
                    hash.add(std::to_string(f.anchor->x)).add(std::to_string(f.anchor->y));
                auto svg = m_loader.load(f.source, f.size);
                if (!svg) {
                    // The remaining frames are still loaded so that their problems are logged in
                    // the same run. svgs is now shorter than the frame list, which does no harm
                    // because a sheet that is not ok never becomes dirty.
                    work.ok = false;
                    continue;
                }
                hash.add(f.name).add(f.size.width).add(f.size.height).add(*svg);
                work.svgs.push_back(std::move(*svg));
            }
            work.hash = hash.hex();
            // The fragment has to be present as well as the two output files, since the merge
            // reads it for unchanged sheets too.
            work.dirty = work.ok && (!m_oldCache.find(s.texture, work.hash) ||
                                     !allPresent({outputPath(s.texture), outputPath(s.plist),
                                                  fragmentPath(s.texture)}));
            // Sized before drawing starts, so that rasterise can hand out pointers to elements
            // that will not move.
            work.images.resize(s.frames.size());
            m_sheets.push_back(std::move(work));
        }
    }

    static std::string label(const std::string& name, const ArtSource& source) {
        return name + " (" + source.path + ")";
    }

    // Draws every picture and every frame of every sheet that needs making, in parallel.
    void rasterise() {
        // Holds pointers into m_pictures and m_sheets, which are complete by now and must not grow
        // while tasks run. Each task fills a different slot, so the threads need no lock for the
        // results.
        struct Task {
            const std::string* svg;
            PixelSize size;
            std::string label;  // names the output in log lines, not only the shared source
            std::optional<Image>* into;
        };
        // Frames and pictures share one flat list, so the frames of a single large sheet can be
        // spread over several threads.
        std::vector<Task> tasks;
        for (PictureWork& p : m_pictures)
            if (p.dirty)
                tasks.push_back(
                    {&p.svg, p.entry->size, label(p.entry->output, p.entry->source), &p.image});
        for (SheetWork& s : m_sheets) {
            if (!s.dirty) continue;
            for (size_t i = 0; i < s.entry->frames.size(); ++i)
                tasks.push_back({&s.svgs[i], s.entry->frames[i].size,
                                 label(s.entry->frames[i].name, s.entry->frames[i].source),
                                 &s.images[i]});
        }
        runParallel(tasks.size(), m_options.jobs, [&tasks](size_t i) {
            const Task& t = tasks[i];
            *t.into = SvgRasteriser::render(*t.svg, t.size, t.label);
        });
    }

    void writePicture(PictureWork& p) {
        if (!p.dirty) return;
        // An empty image means that drawing failed. Nothing is written then, and the picture stays
        // out of the new cache.
        p.ok = p.image && ImageWriter::write(*p.image, outputPath(p.entry->output));
    }

    // Trims the drawn frames, packs them by their trimmed sizes, pastes them into one texture and
    // writes texture, plist and fragment. One missing frame fails the whole sheet before any of
    // its files is touched.
    void writeSheet(SheetWork& s) {
        if (!s.dirty) return;
        const SheetEntry& entry = *s.entry;
        std::vector<TrimmedFrame> trimmed;
        std::vector<PixelSize> sizes;
        for (auto& image : s.images) {
            if (!image) {
                s.ok = false;
                return;
            }
            trimmed.push_back(TrimmedFrame::fromImage(*image, entry.trim));
            sizes.push_back(trimmed.back().image.size());
            // Drops the full-size drawing once its trimmed frame exists, so a large sheet need not
            // hold both for all its frames.
            image.reset();
        }
        auto packed = SheetPacker::pack(sizes);
        if (!packed) {
            ENGINE_LOG_ERROR("%s: the frames cannot be packed", entry.texture.c_str());
            s.ok = false;
            return;
        }
        Image texture(packed->size.width, packed->size.height);
        std::vector<SheetFrame> frames;
        // The trimmed frames, the placements and the manifest's frames are matched by index, so
        // none of them may be reordered or skipped on the way here.
        for (size_t i = 0; i < trimmed.size(); ++i) {
            const PixelRect& at = packed->placements[i];
            texture.paste(trimmed[i].image, at.x, at.y);
            frames.push_back({entry.frames[i].name, at, trimmed[i].sourceRect,
                              trimmed[i].sourceSize, trimmed[i].offsetX(), trimmed[i].offsetY(),
                              entry.frames[i].anchor.value_or(FrameAnchor())});
        }
        const std::string plist =
            entry.anchored ? SkeletonPlistWriter::write(entry.texture, packed->size, frames)
                           : AtlasPlistWriter::write(entry.texture, packed->size, frames);
        // Stops at the first failed write. The sheet is then not ok and not cached, so the next
        // run makes all three files again, including those already written.
        s.ok = ImageWriter::write(texture, outputPath(entry.texture)) &&
               writeText(outputPath(entry.plist), plist) &&
               writeText(fragmentPath(entry.texture),
                         SpriteSheetsXmlWriter::sheetElement(entry.texture, frames));
    }

    bool writeSpriteSheets() const {
        std::vector<std::string> elements;
        // Follows the manifest order and not the order in which threads finished. Unchanged sheets
        // add the fragment from an earlier run, and failed ones are left out.
        for (const SheetWork& s : m_sheets) {
            if (!s.ok) continue;
            auto fragment = readText(fragmentPath(s.entry->texture));
            if (fragment) elements.push_back(std::move(*fragment));
        }
        return writeText(outputPath(kSpriteSheetsFile), SpriteSheetsXmlWriter::document(elements));
    }

    // Files of units the last run made and this manifest no longer lists.
    void removeStale() {
        // Names come from the manifest and not from the units that succeeded, so a unit that
        // failed this time keeps its earlier files. Files are compared one by one: if sheet a.png
        // moves from a.plist to b.plist, a.plist is removed and a.png stays.
        std::set<std::string> listed;
        for (const std::string& name : m_manifest.outputs()) listed.insert(name);
        for (const auto& [unit, entry] : m_oldCache.entries()) {
            for (const std::string& file : entry.files) {
                if (listed.count(file)) continue;
                std::error_code ec;
                // True only when a file was really deleted, so one that had already gone is not
                // counted.
                if (fs::remove(outputPath(file), ec)) ++m_report.removed;
            }
            std::error_code ec;
            // Fragments are named after the sheet's texture. For a picture there is no such file,
            // and the call then does nothing.
            if (!listed.count(unit)) fs::remove(fragmentPath(unit), ec);
        }
    }

    bool saveCache() {
        // Starts empty, so entries of units no longer listed fall away along with those of failed
        // ones. A failed unit is counted neither as made nor as unchanged.
        BuildCache cache;
        for (const PictureWork& p : m_pictures) {
            if (!p.ok) continue;
            cache.set(p.entry->output, {p.hash, {p.entry->output}});
            ++(p.dirty ? m_report.made : m_report.unchanged);
        }
        for (const SheetWork& s : m_sheets) {
            if (!s.ok) continue;
            cache.set(s.entry->texture, {s.hash, {s.entry->texture, s.entry->plist}});
            ++(s.dirty ? m_report.made : m_report.unchanged);
        }
        return cache.save(cachePath());
    }

    // Load failures count here too, although such units never became dirty.
    bool allOk() const {
        for (const PictureWork& p : m_pictures)
            if (!p.ok) return false;
        for (const SheetWork& s : m_sheets)
            if (!s.ok) return false;
        return true;
    }

    // A reference, so the options must outlive this object; build() passes its own member and runs
    // at once.
    const AssetBuildOptions& m_options;
    ArtSourceLoader m_loader;
    AssetManifest m_manifest;
    BuildCache m_oldCache;
    std::vector<PictureWork> m_pictures;
    std::vector<SheetWork> m_sheets;
    AssetBuildReport m_report;
};

}  // namespace

// Each call starts with a new Build, so repeated calls share nothing but the files on disk.
AssetBuildReport AssetBuilder::build() const {
    return Build(m_options).run();
}

}  // namespace art
