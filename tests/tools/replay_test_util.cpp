#include "replay_test_util.h"

#include <cstring>
#include <fstream>
#include <sstream>

Outcome RunDoorSample(const Scratch &s, const std::string &page, const std::string &extra) {
    std::ofstream(s / "door.keys") << "1 press K\n";
    return RunHwsim("run Tug --keys '" + (s / "door.keys") + "' --frames " +
                        std::to_string(kDoorFrames) + " --replay '" + page + "' " + extra,
                    Examples());
}

nlohmann::json PageData(const std::string &page) {
    const std::string text = Slurp(page);
    const std::string open = "<script id=\"hw-data\" type=\"application/json\">";
    size_t at = text.find(open);
    if (at == std::string::npos) return nullptr;
    at += open.size();
    size_t end = text.find("</script>", at);
    if (end == std::string::npos) return nullptr;
    nlohmann::json data = nlohmann::json::parse(text.substr(at, end - at), nullptr, false);
    return data.is_discarded() ? nlohmann::json() : data;
}

std::vector<float> Floats(const nlohmann::json &text) {
    static const std::string digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0, n = 0;
    for (char c : text.get<std::string>()) {
        size_t d = digits.find(c);
        if (d == std::string::npos) continue;  // padding
        bits = bits << 6 | unsigned(d);
        n += 6;
        if (n >= 8) {
            n -= 8;
            bytes += char((bits >> n) & 0xFF);
        }
    }
    std::vector<float> out(bytes.size() / 4);
    std::memcpy(out.data(), bytes.data(), out.size() * 4);
    return out;
}

std::vector<float> Posed(const nlohmann::json &pose, const std::vector<float> &rest) {
    if (pose.contains("v")) return Floats(pose["v"]);
    const nlohmann::json &m = pose["m"];
    std::vector<float> out;
    for (size_t i = 0; i + 2 < rest.size(); i += 3)
        for (int r = 0; r < 3; ++r)
            out.push_back(
                float(m[r * 4].get<double>() * rest[i] + m[r * 4 + 1].get<double>() * rest[i + 1] +
                      m[r * 4 + 2].get<double>() * rest[i + 2] + m[r * 4 + 3].get<double>()));
    return out;
}

std::vector<std::string> Split(const std::string &line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',')
            out.emplace_back();
        else if (c != '"' && c != '\r')
            out.back() += c;
    }
    return out;
}
