#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <litehtml/litehtml.h>

#include "engine/texture/Texture.h"
#include "tavimore/display/components/html/HtmlFonts.h"
#include "tavimore/display/components/html/HtmlFolder.h"

namespace tavimore::display::components::html {

class HtmlCanvas;

// What litehtml asks of its host, for one page: fonts and text widths from
// the page fonts, drawing into an HtmlCanvas, images and style sheets read
// from the page folder (relative to the page, or to the style sheet that
// names them), and link clicks handed to the owner. Clips (overflow) are not
// applied and rounded corners are drawn square. Images are PNG files no
// larger than 4096 pixels a side; "name@2x.png" beside "name.png" is taken
// where the fonts are drawn at two pixels per point or more. An image that
// cannot be shown takes no room, and says why in a trace line.
class HtmlDocumentContainer final : public litehtml::document_container {
public:
    using AnchorHandler = std::function<void(const std::string& href)>;

    HtmlDocumentContainer(const HtmlFonts& fonts, const HtmlFolder& folder, std::filesystem::path page,
                          AnchorHandler onAnchor);
    ~HtmlDocumentContainer();

    // The canvas drawn into (null: drawing draws nothing).
    void setCanvas(HtmlCanvas* canvas) noexcept { _canvas = canvas; }
    // The view's size (points), for the page's layout and media queries.
    void setClientSize(int32_t width, int32_t height) noexcept;
    const std::string& title() const noexcept { return _title; }
    const std::filesystem::path& page() const noexcept { return _page; }

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    struct Font {
        HtmlFonts::Face face;
        unsigned int decoration = 0;
    };
    const Font* font(litehtml::uint_ptr handle) const noexcept;
    std::optional<HtmlFolder::Target> resolve(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl) const;
    const engine::texture::TexturePtr& image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl);
    engine::texture::TexturePtr readImage(const std::filesystem::path& file, std::string& why) const;

    const HtmlFonts& _fonts;
    const HtmlFolder& _folder;
    std::filesystem::path _page;
    AnchorHandler _onAnchor;
    HtmlCanvas* _canvas = nullptr;
    int32_t _width = 0;
    int32_t _height = 0;
    std::string _title;
    std::vector<Font> _fontTable;
    // By the reference as written and the file it was read against; failures keep a null.
    std::map<std::string, engine::texture::TexturePtr> _images;
};

}  // namespace tavimore::display::components::html
