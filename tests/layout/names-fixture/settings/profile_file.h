namespace ambrel::profile {}
