/*
 * Lays equal cells out in a grid and maps each one to sheet pixels. The constructor fixes the cell
 * size, columns, rows and scale once, and the other methods only read them. Positions are worked
 * out in unscaled points first, with the scale applied last.
 */
#include "host/preview/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
// Wide enough for a three-digit number.
constexpr float kMinCellWidth = 48;
}  // namespace

ContactSheet::ContactSheet(int cells, const engine::Rect& content) : m_content(content) {
    cells = std::max(cells, 1);
    m_cell = {std::max(content.size.width + 2 * kMargin, kMinCellWidth),
              content.size.height + 2 * kMargin + kLabelBand};
    // Roughly as wide as high overall: tall subjects get more columns.
    const double ideal = std::sqrt(double(cells) * m_cell.height / m_cell.width);
    // For 10 square cells the root is 3.16, giving 4 columns and 3 rows; the clamp stops the
    // columns outnumbering the cells.
    m_columns = std::clamp(static_cast<int>(std::ceil(ideal)), 1, cells);
    m_rows = (cells + m_columns - 1) / m_columns;
    const float largest = std::max(m_columns * m_cell.width, m_rows * m_cell.height);
    m_scale = std::min(1.0f, kMaxSide / largest);
}

int ContactSheet::pixelWidth() const {
    return std::max(1, static_cast<int>(std::ceil(m_columns * m_cell.width * m_scale)));
}

int ContactSheet::pixelHeight() const {
    return std::max(1, static_cast<int>(std::ceil(m_rows * m_cell.height * m_scale)));
}

engine::Vec2 ContactSheet::cellOrigin(int index) const {
    const int column = index % m_columns;
    const int row = index / m_columns;
    // Cells count from the top but y grows upwards, so row 0 gets the highest y.
    return {column * m_cell.width, (m_rows - 1 - row) * m_cell.height};
}

engine::AffineTransform ContactSheet::cellTransform(int index) const {
    // Taking off the content's origin puts its bottom-left corner on the margin, even when that
    // origin is negative.
    const engine::Vec2 at = cellOrigin(index) + engine::Vec2{kMargin, kMargin} - m_content.origin;
    return engine::AffineTransform::make(m_scale, 0, 0, m_scale, at.x * m_scale, at.y * m_scale);
}

engine::Vec2 ContactSheet::labelCentre(int index) const {
    const engine::Vec2 origin = cellOrigin(index);
    return engine::Vec2{origin.x + m_cell.width / 2, origin.y + m_cell.height - kLabelBand / 2} *
           m_scale;
}

}  // namespace host
