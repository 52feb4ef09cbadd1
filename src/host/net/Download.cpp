/*
 * Runs one HTTP request as a coroutine. Once a frame `Advance` lets curl move on, `Receive`
 * gathers the body up to the limit, and when curl reports an outcome the size, the transfer and
 * the status are judged in that order.
 */
#include "host/net/Download.h"

#include "host/async/Timers.h"
#include "host/core/Errors.h"
#include "host/core/ScopeExit.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <array>
#include <memory>

namespace Host {
namespace {

constexpr long MostRedirects = 5;
/// Keeps a loop whose frames take no time from spinning.
constexpr int PollMilliseconds = 1;

struct Body {
    std::size_t limit;
    std::string bytes;
    bool isTooLarge = false;
};

std::size_t Receive(char* data, std::size_t /*one*/, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // The bytes held never exceed the limit, so the subtraction cannot wrap. With a limit of 10
    // and 8 bytes held, a chunk of 3 is refused and one of 2 fits.
    if (count > body.limit - body.bytes.size()) {
        body.isTooLarge = true;
        // Taking fewer bytes than offered makes curl abort the transfer.
        return 0;
    }
    body.bytes.append(data, count);
    return count;
}

template <class Value>
void Set(CURL* request, CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(request, option, value); code != CURLE_OK) {
        throw Error(curl_easy_strerror(code));
    }
}

void Check(CURLMcode code) {
    if (code != CURLM_OK) {
        throw Error(curl_multi_strerror(code));
    }
}

/// The outcome, once there is one.
const CURLMsg* Advance(CURLM* driver) {
    int count = 0;
    Check(curl_multi_poll(driver, nullptr, 0, PollMilliseconds, nullptr));
    Check(curl_multi_perform(driver, &count));
    return curl_multi_info_read(driver, &count);
}

} // namespace

Task<std::string> Download(std::string url, DownloadLimits limits) {
    // Curl keeps pointers to `body` and `problem`. They live in the coroutine's frame, so they
    // last across each wait, and being declared first they outlive both handles.
    Body body{.limit = limits.bytes};
    std::array<char, CURL_ERROR_SIZE> problem{};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), &curl_easy_cleanup);
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), &curl_multi_cleanup);
    Set(request.get(), CURLOPT_URL, url.c_str());
    Set(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    Set(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    Set(request.get(), CURLOPT_MAXREDIRS, MostRedirects);
    Set(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    Set(request.get(), CURLOPT_NOSIGNAL, 1L);
    Set(request.get(), CURLOPT_ERRORBUFFER, problem.data());
    Set(request.get(), CURLOPT_WRITEFUNCTION, &Receive);
    Set(request.get(), CURLOPT_WRITEDATA, &body);
    Check(curl_multi_add_handle(driver.get(), request.get()));
    // Declared after both handles, so it runs before either is freed, even when the coroutine is
    // destroyed while it waits.
    const ScopeExit remove([&] { curl_multi_remove_handle(driver.get(), request.get()); });

    const CURLMsg* outcome = nullptr;
    while (!(outcome = Advance(driver.get()))) {
        co_await NextFrame();
    }
    // Asked first, since curl itself would report only a failed write.
    if (body.isTooLarge) {
        throw Error(fmt::format("The download is larger than {} bytes", limits.bytes));
    }
    if (outcome->data.result != CURLE_OK) {
        // The buffer stays empty when curl has no detail to add.
        throw Error(problem[0] ? problem.data() : curl_easy_strerror(outcome->data.result));
    }
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the class of the status: 204 gives 2 and passes, 304 gives 3 and
    // fails.
    if (status / 100 != 2) {
        throw Error(fmt::format("The server answered with status {}", status));
    }
    co_return std::move(body.bytes);
}

} // namespace Host
