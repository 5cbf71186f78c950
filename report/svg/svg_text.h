// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
#pragma once
// The text of an SVG document as the charts and the atlas sheet write it: text and whole numbers
// only, so every coordinate is formatted on purpose and no stream (with its locale machinery) is
// needed; and text escaped for an element's content.

#include <string>
#include <string_view>

namespace mus39 {

class SvgText {
  public:
    SvgText& operator<<(const char* text) {
        text_ += text;
        return *this;
    }
    SvgText& operator<<(std::string_view text) {
        text_ += text;
        return *this;
    }
    SvgText& operator<<(const std::string& text) {
        text_ += text;
        return *this;
    }
    SvgText& operator<<(int n) {
        text_ += std::to_string(n);
        return *this;
    }
    SvgText& operator<<(double) = delete;
    std::string str() const { return text_; }

  private:
    std::string text_;
};

// &, < and > written as entities.
inline std::string svgEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace mus39
