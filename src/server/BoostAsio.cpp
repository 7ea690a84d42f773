// Boost.Asio's code that is not a template, compiled here once rather than inline in each of the server's files.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
