@Episode 15 number=12

- bg=stacks music=GLIMMER: I came down at midnight for a glass of water, and found Odile copying the ledger. | 半夜我下楼倒水，发现奥黛尔在抄总账。
me: All of it? | 全部都抄？
odile sleepy: If the house falls, there ought to be a record of what was in it. I have reached number six hundred. | 万一房子塌了，总该有份记录，说明里面有过什么。我已经抄到第六百号了。
me: At that rate you'll finish in nine years. | 照这个速度，你得抄九年。
odile wry: Then it will have to stay up, will it not? | 那它就只好再撑九年了，不是吗？
* odile+15: Pull up a stool and start from the back. | 搬个凳子，从最后一页抄起。
  odile surprise: You are not paid for nights. | 夜班是没有薪水的。
  odile smile: Four and a half years, then. We shall meet in the middle. | 那就是四年半。我们在中间会合。
* odile+5: Tell her to go to bed. | 劝她去睡觉。
  odile closed: I have been. It was full of arithmetic. Sit down, since you are up. | 去过了，床上全是算术题。既然起来了，就坐吧。
* odile+20 price=30: Bring down my own good candles. | 把我自己的好蜡烛拿下来。
  odile surprise: Beeswax. These are not on the inventory. One could see an entire page by these. | 蜂蜡的。库存清单上可没有这个。点上它，一整页都看得清。
  odile smile: Nobody has ever encouraged me in a folly before. It is very warming. | 从来没有人鼓励过我做傻事。感觉相当暖和。
- sound=Paper: Between two pages I found a photograph. Two girls on the gallery. One stood to attention, and the other was a blur. | 我在两页之间发现一张照片。灯廊上有两个女孩，一个立正站着，另一个糊成了一团影子。
odile: Colette. My sister. She never once kept still for long enough to be recorded. | 科莱特，我妹妹。她从来没有安静到能被记录下来过。
odile closed: We were to keep the Vault together. Then one morning she said that she was tired of other people's lives. | 我们本该一起守着微光阁。后来有天早上，她说她受够了别人的人生。
odile sad: I said that somebody had to be reliable. It is the last thing I said to her. I have had leisure to improve on it. | 我说，总得有人靠得住。那是我对她说的最后一句话。此后我有大把时间琢磨更好的说法。
me: And she wrote to you. | 后来她给你写了信。
odile: Once. Nineteen years ago. The mail boat lost a sack in a squall, and so it was delivered by the tide. | 一封，十九年前。邮船遇上风暴丢了一袋信，于是它由潮水投递了过来。
odile wry: It came to the right address. But it came as lost property, and so I catalogued it. | 地址没有错。但它是作为失物来的，所以我给它编了号。
me: You're afraid she's still angry. | 你是怕她还在生气。
odile laugh: Angry! I should enjoy that. I should correct the spelling. | 生气！那我倒求之不得，我可以给她改错别字。
odile evade: No. I am afraid that it says "come". | 不。我怕信上写的是“来吧”。
odile sad zoom: Because I would have gone, {0}. I would have put down the pen and gone, and had some other life. | 因为我会去的，{0}。我会放下笔就走，去过另一种人生。
odile closed: So long as it is sealed, I have not missed anything. I have merely not yet dealt with my correspondence. | 只要它还封着，我就什么也没有错过。我只不过是有封信尚未处理。
-: The candle had burned down to a puddle. She was waiting, I think, to be told off. | 蜡烛已经烧成了一汪。我想，她是在等人数落她。
* odile+15: This life wasn't the wrong one. | 你这一种人生，并没有选错。
  odile surprise: You cannot possibly know that. | 这你不可能知道。
  me: I've had twelve, and yours is the first I've been jealous of. | 我换过十二种，你这种是头一个让我羡慕的。
  odile smile: ...Noted. | ……记下了。
* odile+7: I've done the going. It's overrated. | 我倒是总在走。没那么好。
  odile: Is it? What does one find, at the other end? | 是吗？走到那一头，会有什么？
  me: A room. Generally with a picture of a boat. | 一个房间。墙上通常挂着一幅船的画。
*: You should just open it. | 你直接拆开不就好了。
  odile angry: Rule three, cataloguer. It is not there only for the public. | 第三条规矩，编目员。那一条可不只是为公众定的。
- sound=Creak: Under our feet, the ninth pillar shifted its grip. | 在我们脚下，第九根石柱换了换手。
odile sad: I know what it weighs. I know what it is doing to my house. Is that not absurd? And still I cannot. | 我知道它有多重，也知道它在对我的房子做什么。很荒唐吧？可我还是做不到。
- show=odile: She lit a fresh candle from the old one, and found her place. | 她就着残烛点燃一支新的，找到刚才抄到的地方。
odile 2: Six hundred and one. One ear trumpet. You may hum, if you like. | 第六百零一号，助听筒一只。你想哼歌的话，可以哼。
