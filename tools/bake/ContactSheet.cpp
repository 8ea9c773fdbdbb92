/*
 * Draws captioned pictures row by row into one grid of fixed width, shrinking those too large for
 * a cell.
 */
#include "bake/ContactSheet.hpp"

#include <algorithm>
#include <cmath>

namespace vellmoor::bake {

Bitmap contactSheet(const std::vector<Exhibit>& exhibits) {
    constexpr int width = 1980;
    constexpr int captionHeight = 18;
    const int count = std::max(1, static_cast<int>(exhibits.size()));
    // With 30 exhibits, the root of 24 rounds up to 5 columns, so cells are 396 wide and 217 high,
    // caption included, in 6 rows.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 0.8))), 2, 6);
    const int cellWidth = width / columns;
    const int cellHeight = cellWidth * 726 / 1440 + captionHeight;

    Bitmap sheet(width, cellHeight * ((count + columns - 1) / columns), {88, 84, 84, 255});
    const Canvas canvas = sheet.canvas();
    cairo_t* cr = canvas.get();
    cairo_set_font_size(cr, 12);
    for (int index = 0; const Exhibit& exhibit : exhibits) {
        // A copy, because canvas() gives write access to the pixels and so needs a bitmap that is
        // not const.
        Bitmap picture = exhibit.picture;
        const double fit = std::min(
            {1.0, (cellWidth - 4.0) / picture.width, static_cast<double>(cellHeight - captionHeight) / picture.height});
        // Transforms accumulate in cairo, so each cell starts again from the sheet's own
        // coordinates.
        cairo_identity_matrix(cr);
        cairo_translate(cr, index % columns * cellWidth + 2, index / columns * cellHeight);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, 0, captionHeight - 4);
        cairo_show_text(cr, exhibit.caption.c_str());
        cairo_translate(cr, 0, captionHeight);
        cairo_scale(cr, fit, fit);
        cairo_set_source_surface(cr, cairo_get_target(picture.canvas().get()), 0, 0);
        cairo_paint(cr);
        ++index;
    }
    return sheet;
}

} // namespace vellmoor::bake
