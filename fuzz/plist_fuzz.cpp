// Property lists come from resource files that a modder or a damaged install may have changed;
// most of them are sprite sheets, so the sheet reader runs on every dictionary too.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/data/BraceForms.h"
#include "engine/data/PropertyList.h"
#include "engine/render/SpriteSheetReader.h"

namespace {

// Reads every value the way the game's loaders do, so conversions run on hostile data too.
void visit(const engine::Value& value) {
    (void)value.asString();
    (void)value.asInt();
    (void)value.asFloat();
    (void)value.asBool();
    (void)value.asData();
    if (value.isString()) {
        (void)engine::parseRect(value.asString());
        (void)engine::parsePoint(value.asString());
    }
    for (const engine::Value& item : value.asVector()) visit(item);
    for (const auto& [key, item] : value.asMap()) visit(item);
}

// Reals may be NaN, which never equals itself, so equality only holds for NaN-free values.
bool hasNaN(const engine::Value& value) {
    if (value.getType() == engine::Value::Type::Real && std::isnan(value.asDouble())) return true;
    for (const engine::Value& item : value.asVector()) {
        if (hasNaN(item)) return true;
    }
    for (const auto& [key, item] : value.asMap()) {
        if (hasNaN(item)) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    engine::Value root = engine::PropertyList::parse(fuzz::asText(data, size), "fuzz input");
    fuzz::check(root.isNull() || root.isMap() || root.isVector(), "root is a dict or an array");
    visit(root);
    if (auto sheet = engine::SpriteSheetReader::read(root.asMap(), "fuzz input")) {
        for (const engine::SpriteSheetFrame& frame : sheet->frames) {
            fuzz::check(frame.rect.size.width >= 0 && frame.rect.size.height >= 0,
                        "sheet frames have no negative size");
        }
    }
    engine::Value copy = root;
    fuzz::check(hasNaN(root) || copy == root, "a copy equals its original");
    return 0;
}
