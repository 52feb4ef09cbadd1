#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace Testing {

/// Gives every HTTP request the same answer. With an empty status it never answers.
class LoopbackServer {
public:
    /// Header lines may follow the status.
    LoopbackServer(std::string_view status, std::string_view body) {
        // Keeps a proxy from the environment out of requests to this address. The setting holds
        // for the whole process.
        setenv("no_proxy", "127.0.0.1", 1);
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t size = sizeof _address;
        // The port in _address is zero, so the system picks a free one, and getsockname writes it
        // back for Url.
        if (bind(_socket, address, size) != 0 || listen(_socket, 4) != 0 || getsockname(_socket, address, &size) != 0) {
            throw std::runtime_error("Cannot listen on the loopback address");
        }
        if (!status.empty()) {
            _thread = std::jthread(&LoopbackServer::Serve, this,
                                   fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n\r\n{}", status, body));
        }
    }

    ~LoopbackServer() {
        // The order matters: the shutdown makes a waiting accept fail, which ends the loop, the
        // assignment then joins the thread, and only after that is the socket closed.
        shutdown(_socket, SHUT_RDWR);
        _thread = {};
        close(_socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/list", ntohs(_address.sin_port)); }

private:
    void Serve(const std::string& answer) const {
        for (int client = 0; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
            std::array<char, 4096> request{};
            recv(client, request.data(), request.size(), 0);
            // Without the flag, a client that has hung up could end the process with SIGPIPE.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread _thread;
};

} // namespace Testing
