@Card 45021

- bg=attic music=UNDERTOW sound=Wave: For three nights the tide had not gone properly out. It would get halfway, turn over, and come back to check something. | 一连三夜，潮水都没好好退下去。退到一半，翻个身，又回来看看有没有落下什么。
- fade bg=shore_night: On the fourth I went down. Suyin was sitting at the edge with her feet in it. | 第四夜我下了海滩。素音坐在水边，两脚泡在水里。
suyin sad: It's overtired. It carries all those things, and it never finds out if they got home. | 它累过头了。它运了那么多东西，却从不知道它们到家了没有。
suyin: There used to be a song for this. An old watchman in Marram taught me the tune, but he'd lost the words. | 从前有首歌是专门唱给它的。镇上一位老守夜人教了我调子，可他把词弄丢了。
me: Didn't they wash up? | 词没漂回来吗？
suyin wry: It wouldn't bring those. That would be asking. | 它不会送那个来的。那不成了开口要嘛。
- sound=Wave: A wave came up, fretted at a pebble, and put it back where it had been. | 一道浪爬上来，把一颗卵石拨弄了半天，又放回原处。
*: What sends you to sleep? | 你听什么能睡着？
  suyin closed: Being told that everything's been put away. Oh. What's that in your pocket? | 听人说东西都收好了。啊。你口袋里是什么？
*: I've only got the returns book. | 我身上只有归还登记簿。
  suyin surprise: Have you? Oh, but that's just the thing. | 是吗？啊，那正合适。
- music=GLIMMER: I opened the returns book and read it out, a line at a time. She hummed each one back, very low, and it turned into a verse. | 我翻开归还登记簿，一行一行地念。她极轻地把每一行哼回来，哼着哼着就成了歌。
suyin closed notes: The blue mitten's home, and the doctor's key. The ring's on the hand where it used to be. | 蓝手套回了家，医生的钥匙回了房，戒指又戴在原来的手上。
suyin closed notes: The bear with one eye is in bed with Lou. There's nothing tonight that you need to do. | 独眼小熊陪着小露进梦乡，今夜呀，再没有事情要你忙。
-: The waves got longer. One of them started up the beach, forgot why, and lay down. | 浪越来越缓。有一道刚往滩上爬，忘了要干什么，就躺下了。
-: By the bottom of the page the sea was a mile out, flat on its back, with the stars all over it. | 念到这一页末尾，海已经退到一里开外，仰面躺着，盖了一身星星。
me: Do you think those were the old words? | 你说，原来的词就是这样的吗？
suyin smile: I think they're different every time. That's why he couldn't find them. Tiptoe, now. | 我想每一次都不一样。所以他才找不着。来，踮着脚走。
