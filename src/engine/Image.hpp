#pragma once

#include "engine/Shape.hpp"

namespace vellmoor {

/// A picture from "images/", at its own size until it is given another.
class Image : public Shape {
public:
    Image(Engine& engine, std::string_view picture);

    /// Shows another picture at the present size.
    void setPicture(std::string_view picture);

protected:
    bool fill(Quad& quad) const override;
    [[nodiscard]] Vec2 pictureSize() const;

private:
    std::shared_ptr<Texture> texture;
};

} // namespace vellmoor
