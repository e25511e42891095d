@Card 43011

- bg=kitchen music=HEARTH: The Vault owns a barometer, but nobody looks at it. They look in the pot. | 微光阁有一支气压计，可没人看它。大家都看锅。
teo: Clear broth, fair and mild. Split pea, fog. If you ever see dumplings, tie something down. | 清汤，晴暖。豌豆汤，有雾。哪天看见面疙瘩，赶紧把东西捆好。
- clear: Bram starts it at five in the morning, and he has never been wrong. So I was surprised, one cloudless day, to smell mutton. | 布拉姆清早五点就下锅，从没错过。所以某个万里无云的日子，我闻到羊肉味时很意外。
me: Mutton and barley is a cold front with sleet. There isn't a breath of wind. | 羊肉大麦汤是冷锋加雨夹雪。可外面一丝风都没有。
bram: It's coming. | 快了。
- fade bg=vault: At noon the sun shone. At one, the post came, with a card from my last job but two. They were all having a reunion. | 中午阳光灿烂。一点钟邮件到了，有张明信片，来自我上上上份工作。他们要办一场聚会。
- music=off: It had been forwarded four times. "Couldn't remember if you'd still been with us," it said. | 明信片转寄了四次。上面写着：“记不清你那时还在不在我们这儿了。”
-: It was quite fair. I stood about in the beautiful weather for an hour, getting colder. | 这话很公道。我在大好的天气里站了一个钟头，越站越冷。
- fade bg=kitchen music=GLIMMER: There was one bowl on the table, already filled. | 桌上有一只碗，已经盛好了。
bram 2: Sleet. | 雨夹雪。
*: How did you know at five o'clock? | 你五点钟怎么就知道了？
  bram: Saw it in Tam's bag last night. Postcards. Can't not read them. | 昨晚在塔姆包里看见的。明信片嘛。想不看都不行。
*: So it isn't always the weather. | 原来不全是天气。
  bram: Always weather. Not always outdoors. | 全是天气。只是不一定在屋外。
-: I thought back. Split pea, the day Suyin wouldn't come down. Dumplings, when Teo's birthday went by without a letter. | 我回想起来。素音不肯下楼那天，是豌豆汤。泰奥生日没等到信那天，是面疙瘩。
me: But there really was fog. There really was a gale. | 可那天真的起雾了，也真的刮了大风。
bram wry: It's an island. There's always something. | 海岛嘛。总能赶上点什么。
-: I ate. About halfway down the bowl, it began to clear from the west. | 我喝着汤。喝到一半，天从西边开始放晴了。
