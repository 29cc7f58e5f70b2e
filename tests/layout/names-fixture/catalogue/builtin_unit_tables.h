namespace ambrel::builtin {}
namespace ambrel::other {}
