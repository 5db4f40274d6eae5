#include "platform/res/Json.h"

namespace wa::json_detail {

bool parse(std::string_view text, Json& out, std::string& error) {
    // The parser itself is iterative; the limit keeps hostile input from building a deep
    // tree that later code would walk recursively. Values below the limit are discarded
    // as soon as they appear, so the rest of the text is only scanned.
    bool tooDeep = false;
    const Json::parser_callback_t limit = [&](int depth, Json::parse_event_t, Json&) {
        if (depth >= kMaxJsonDepth) tooDeep = true; // depth counts from 0
        return !tooDeep;
    };
    try {
        Json parsed = Json::parse(text.begin(), text.end(), limit);
        if (tooDeep) {
            error = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        out = std::move(parsed);
        return true;
    } catch (const Json::exception& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

std::string dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace wa::json_detail
