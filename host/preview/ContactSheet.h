#pragma once

#include "engine/base/Geometry.h"

namespace host {

// The layout of a contact sheet: equal cells in rows, each with room for its number above the
// picture, the whole scaled down when it would be too big for one picture. Every cell shows the
// same box of the subject's space, so the frames line up and motion reads across them.
class ContactSheet {
public:
    static constexpr int kMaxSide = 8192;  // pixels; a larger picture is scaled down to fit
    static constexpr float kMargin = 8;
    static constexpr float kLabelBand = 22;

    ContactSheet(int cells, const engine::Rect& content);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    // The whole sheet in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    float scale() const { return m_scale; }
    // From the subject's space to sheet pixels (origin bottom-left) for cell `index`, counted
    // from the top-left cell along the rows.
    engine::AffineTransform cellTransform(int index) const;
    // Where the cell's number is centred, in sheet pixels.
    engine::Vec2 labelCentre(int index) const;

private:
    // The cell's bottom-left corner in unscaled sheet points.
    engine::Vec2 cellOrigin(int index) const;

    engine::Rect m_content;
    engine::Size m_cell;
    int m_columns = 1;
    int m_rows = 1;
    float m_scale = 1;
};

}  // namespace host
