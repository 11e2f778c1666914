#include "input/data_file.h"

#include "input/conversions.h"
#include "input/field_text.h"
#include "input/file_place.h"
#include "input/file_read.h"
#include "input/span_loading_lines.h"
#include "model/failure.h"
#include "model/input_fields.h"

const char* const DataFileName = " Файл_данных.txt";

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsValueChar(char c) { return static_cast<unsigned char>(c) > 32; }

// Reads the text line by line as an editor shows it: CR LF, LF and a lone
// CR each end one line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {
        if (text_.starts_with(ByteOrderMark)) pos_ = ByteOrderMark.size();
    }

    // Skips every character with a code of 32 or less, line ends included.
    void SkipBlanks() {
        while (pos_ < text_.size() && !IsValueChar(text_[pos_])) {
            if (AtLineEnd()) {
                PassLineEnd();
            } else {
                ++pos_;
            }
        }
    }

    // The run of characters above 32 from here; empty at the end of the text.
    std::string_view Value() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsValueChar(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // Skips the rest of the line, its end included.
    void NextLine() {
        while (pos_ < text_.size() && !AtLineEnd()) ++pos_;
        if (pos_ < text_.size()) PassLineEnd();
    }

    int line() const { return line_; }

    // The text from here to the end.
    std::string_view Rest() const { return text_.substr(pos_); }

private:
    bool AtLineEnd() const { return text_[pos_] == '\n' || text_[pos_] == '\r'; }

    void PassLineEnd() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

void LoadDataFile(WingModel& model, const std::string& path) {
    const std::string text = ReadRegularFile(path);
    LoadDataText(model, text, FilePlace(path));
}

void LoadDataText(WingModel& model, std::string_view text, const std::string& place) {
    LineReader reader(text);
    for (const InputField& field : InputFields) {
        reader.SkipBlanks();
        // At the end of the text the run is empty and both conversions give 0.
        // A count is a sign and decimal digits only ("2.0" is refused): that is
        // ParseCount's syntax for a text without leading blanks.
        const std::string_view run = reader.Value();
        try {
            StoreFieldText(field, run, model);
        } catch (const Failure& f) {
            throw f.WithDetail(place + ", строка " + std::to_string(reader.line()) + " («" + field.meaning +
                               "»): " + QuotedText(run));
        }
        reader.NextLine();
    }
    // A computed or imported loading names itself after the 63 values.
    model.Loading = ReadSpanLoadingLines(reader.Rest(), reader.line(), place);
}
