// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the core's English catalogue (model/english_catalogue.h) from a Qt
// Linguist .ts file: every message with a finished translation, as a table
// sorted by context and source text. Run at build time, so the core and the
// command-line program read the same English as the windows without Qt.
//
//   ts_catalogue <in.ts> <out.cpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Entry {
    std::string context, source, translation;
};

// The character data of an element, with the five named entities and the
// numeric character references decoded.
std::string Decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        if (end == std::string::npos) throw std::runtime_error("unterminated entity");
        const std::string name = text.substr(i + 1, end - i - 1);
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (!name.empty() && name[0] == '#') {
            const unsigned long code = name.size() > 1 && (name[1] == 'x' || name[1] == 'X')
                                           ? std::stoul(name.substr(2), nullptr, 16)
                                           : std::stoul(name.substr(1), nullptr, 10);
            if (code < 0x80) {
                out += static_cast<char>(code);
            } else if (code < 0x800) {
                out += static_cast<char>(0xC0 | (code >> 6));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                out += static_cast<char>(0xE0 | (code >> 12));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (code >> 18));
                out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            throw std::runtime_error("unknown entity &" + name + ";");
        }
        i = end;
    }
    return out;
}

// The element `tag` starting at or after `from` within [from, limit): its
// opening tag's attributes and its decoded content; npos when there is none.
struct Element {
    std::size_t end = std::string::npos;
    std::string attributes, content;
};

Element Find(const std::string& xml, const std::string& tag, std::size_t from, std::size_t limit) {
    Element element;
    std::size_t open = xml.find("<" + tag, from);
    while (open != std::string::npos && open < limit) {
        const char next = xml[open + tag.size() + 1];
        if (next == '>' || next == ' ' || next == '/') break;
        open = xml.find("<" + tag, open + 1);
    }
    if (open == std::string::npos || open >= limit) return element;
    const std::size_t close = xml.find('>', open);
    element.attributes = xml.substr(open + tag.size() + 1, close - open - tag.size() - 1);
    if (xml[close - 1] == '/') {
        element.end = close + 1;
        return element;
    }
    const std::size_t finish = xml.find("</" + tag + ">", close);
    if (finish == std::string::npos) throw std::runtime_error("unclosed <" + tag + ">");
    element.content = Decode(xml.substr(close + 1, finish - close - 1));
    element.end = finish + tag.size() + 3;
    return element;
}

std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    // A literal ends here, so a following hexadecimal-looking byte never
    // joins an escape.
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ts_catalogue <in.ts> <out.cpp>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string xml = buffer.str();

        std::vector<Entry> entries;
        std::size_t at = 0;
        for (Element context = Find(xml, "context", at, xml.size()); context.end != std::string::npos;
             context = Find(xml, "context", at, xml.size())) {
            const std::size_t start = xml.find("<context", at);
            const std::size_t limit = context.end;
            const Element name = Find(xml, "name", start, limit);
            std::size_t m = start;
            for (Element message = Find(xml, "message", m, limit); message.end != std::string::npos;
                 message = Find(xml, "message", m, limit)) {
                const std::size_t messageStart = xml.find("<message", m);
                const Element source = Find(xml, "source", messageStart, message.end);
                const Element translation = Find(xml, "translation", messageStart, message.end);
                m = message.end;
                // Unfinished, vanished and obsolete translations are not used.
                if (translation.attributes.find("type=") != std::string::npos) continue;
                if (translation.content.empty()) continue;
                entries.push_back({name.content, source.content, translation.content});
            }
            at = limit;
        }
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.context, a.source) < std::tie(b.context, b.source);
        });
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const Entry& a, const Entry& b) {
                                      return a.context == b.context && a.source == b.source;
                                  }),
                      entries.end());

        std::ostringstream out;
        out << "// Written by ts_catalogue from " << "translations/wingloads_en.ts; do not edit.\n"
            << "#include \"model/english_catalogue.h\"\n\n"
            << "namespace {\nconst CatalogueEntry Entries[] = {\n";
        for (const Entry& e : entries)
            out << "    {" << Literal(e.context) << ", " << Literal(e.source) << ", " << Literal(e.translation)
                << "},\n";
        if (entries.empty()) out << "    {\"\", \"\", \"\"},\n";
        out << "};\n}  // namespace\n\n"
            << "const std::span<const CatalogueEntry> EnglishCatalogue(Entries, " << entries.size() << ");\n";
        std::ofstream file(argv[2], std::ios::binary);
        file << out.str();
        if (!file) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "ts_catalogue: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
