#include "engine/net/http_client.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/net/safety.h"
#include "engine/platform/clock.h"

#include <curl/curl.h>

#include <algorithm>

namespace tillside {
namespace {

constexpr int MaxRedirects = 5;
constexpr std::size_t MaxBodyBytes = std::size_t{256} << 20;

CURLM* CreateMulti() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK)
        throw Error("Cannot start the HTTP client: {}", curl_easy_strerror(started));
    return curl_multi_init();
}

std::size_t AppendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

// One request to one address: a redirect is another attempt.
class Attempt {
public:
    Attempt(CURLM* multi, const HttpRequest& request, const NetworkOptions& options)
        : _multi(multi), _url(ApproveRequest(request)) {
        SetRoute(options);
        SetMethodAndBody(request);
        SetHeaders(request.Headers);
        Set(CURLOPT_WRITEFUNCTION, AppendToBody);
        Set(CURLOPT_WRITEDATA, &_body);
        curl_multi_add_handle(_multi, _easy.get());
    }
    ~Attempt() { curl_multi_remove_handle(_multi, _easy.get()); }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    bool Uses(const CURL* easy) const { return easy == _easy.get(); }
    const Url& GetUrl() const { return _url; }
    const char* GetRedirect() const { return Get<char*>(CURLINFO_REDIRECT_URL); }

    curl_off_t GetBytesMoved() const {
        return Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Get<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) +
               Get<long>(CURLINFO_HEADER_SIZE);
    }

    HttpResponse TakeResponse() {
        HttpResponse response{.Status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)), .Body = std::move(_body)};
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header)))
            response.Headers.Set(header->name, header->value);
        return response;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(_easy.get(), option, value); result != CURLE_OK)
            throw Error("Cannot set up the request: {}", curl_easy_strerror(result));
    }

    template <class Value>
    Value Get(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(_easy.get(), info, &value);
        return value;
    }

    // libcurl verifies the certificate and the host name unless told not to.
    void SetRoute(const NetworkOptions& options) {
        Set(CURLOPT_URL, _url.ToString().c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, ToInt<long>(options.Timeouts.ConnectSeconds * 1000));
        // Giving up must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (_url.IsLoopback())
            Set(CURLOPT_PROXY, "");
        if (!options.TrustedCertificates.empty()) {
            Set(CURLOPT_CAINFO, options.TrustedCertificates.c_str());
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    void SetMethodAndBody(const HttpRequest& request) {
        if (request.Method == HttpMethod::Head) {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.Method != HttpMethod::Get) {
            Set(CURLOPT_CUSTOMREQUEST, std::string(ToString(request.Method)).c_str());
            if (request.Method != HttpMethod::Delete || !request.Body.empty()) {
                Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
                Set(CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
            }
        }
    }

    void SetHeaders(const HttpHeaders& headers) {
        const auto add = [&](const std::string& line) {
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        };
        for (const auto& [name, value] : headers)
            add(fmt::format("{}: {}", name, value));
        // A name without a value takes back a header that libcurl would add by itself.
        add("Expect:");
        if (!headers.Find("Content-Type"))
            add("Content-Type:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    CURLM* _multi;
    Url _url;
    std::string _body;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
};

// Redirects are followed here and not by libcurl, so that every hop meets the same rules as the first.
HttpRequest Redirected(HttpRequest request, const Url& from, const std::string& location, int status) {
    request.Url = location;
    const Url to = ApproveRequest(request);
    if (from.IsEncrypted() && !to.IsEncrypted())
        throw Error("A redirect leads from https to plain http");
    if (!from.HasSameOrigin(to))
        request.Headers.Remove("Authorization");
    // Any other status keeps the method: an upload that turned into a GET would succeed without storing anything.
    if (status == HttpStatus::SeeOther && request.Method != HttpMethod::Head) {
        request.Method = HttpMethod::Get;
        request.Body.clear();
    }
    return request;
}

} // namespace

// A request on its way to a response, through any redirects.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, const NetworkOptions& options)
        : _multi(multi), _request(std::move(request)), _options(options) {
        Guarded([&] { Start(); });
    }

    Task<HttpResponse> GetTask() const { return _source.GetTask(); }
    bool IsFinished() const { return !_attempt; }
    bool Uses(const CURL* easy) const { return _attempt && _attempt->Uses(easy); }

    void OnAttemptEnded(CURLcode result) {
        Guarded([&] {
            if (result != CURLE_OK)
                throw Error("{}", curl_easy_strerror(result));
            HttpResponse response = _attempt->TakeResponse();
            if (const char* location = _attempt->GetRedirect())
                Follow(location, response.Status);
            else
                Finish(std::move(response));
        });
    }

    void GiveUpIfStalled() {
        if (IsFinished())
            return;
        const double now = _clock.MonotonicSeconds();
        if (const curl_off_t moved = _attempt->GetBytesMoved(); std::exchange(_bytesMoved, moved) != moved)
            _lastMoved = now;
        else if (now - _lastMoved > _options.Timeouts.StallSeconds)
            Finish(HttpResponse::Failure("Request timeout"));
    }

    void Deliver() { _source.Complete(std::move(_response)); }

private:
    template <class Step>
    void Guarded(Step step) {
        try {
            step();
        } catch (const Error& failure) {
            Finish(HttpResponse::Failure(failure.what()));
        }
    }

    void Start() {
        _attempt.emplace(_multi, _request, _options);
        _bytesMoved = -1;
    }

    void Follow(const std::string& location, int status) {
        if (++_redirects > MaxRedirects)
            throw Error("Too many redirects");
        _request = Redirected(std::move(_request), _attempt->GetUrl(), location, status);
        Start();
    }

    void Finish(HttpResponse response) {
        _attempt.reset();
        _response = std::move(response);
    }

    CURLM* _multi;
    HttpRequest _request;
    const NetworkOptions& _options;
    std::optional<Attempt> _attempt;
    int _redirects = 0;

    SystemClock _clock;
    curl_off_t _bytesMoved = -1;
    double _lastMoved = 0;

    HttpResponse _response;
    TaskSource<HttpResponse> _source;
};

HttpClient::HttpClient(NetworkOptions options)
    : _options(std::move(options)), _multi(CreateMulti(), [](CURLM* multi) { curl_multi_cleanup(multi); }) {}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    return _transfers.emplace_back(std::make_unique<Transfer>(_multi.get(), std::move(request), _options))->GetTask();
}

void HttpClient::Poll() {
    if (_transfers.empty())
        return;
    AdvanceTransfers();
    DeliverResponses();
}

bool HttpClient::IsMoving() const {
    return std::ranges::any_of(_transfers, [](const auto& transfer) { return !transfer->IsFinished(); });
}

void HttpClient::MoveAlongUntil(std::chrono::steady_clock::time_point until) {
    using Clock = std::chrono::steady_clock;
    while (IsMoving()) {
        const auto left = std::chrono::floor<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0)
            return;
        curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
        AdvanceTransfers();
    }
}

void HttpClient::AdvanceTransfers() {
    int ignored = 0;
    curl_multi_perform(_multi.get(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &ignored)) {
        const auto ended = std::find_if(_transfers.begin(), _transfers.end(),
                                        [&](const auto& transfer) { return transfer->Uses(message->easy_handle); });
        (*ended)->OnAttemptEnded(message->data.result);
    }
    for (const auto& transfer : _transfers)
        transfer->GiveUpIfStalled();
}

void HttpClient::DeliverResponses() {
    // Whoever hears of a response may send the next request, so the finished ones leave the list first.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : _transfers) {
        if (transfer->IsFinished())
            finished.push_back(std::move(transfer));
    }
    std::erase(_transfers, nullptr);
    for (const auto& transfer : finished)
        transfer->Deliver();
}

} // namespace tillside
